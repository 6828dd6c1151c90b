/*
 * Records one CPU time per benchmark function while passing the runs on to the console report, so
 * that ratios can be computed afterwards.
 */
#include "bench/RatioReporter.h"

#include <unistd.h>

namespace dravontile {

CRatioReporter::CRatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Iteration || median) {
            const std::string name = run.run_name.function_name;
            // A median replaces whatever is stored, while a single run only fills an empty slot:
            // repetitions of 5, 9 and 7 end as 7.
            if (median || m_times.count(name) == 0)
                m_times[name] = run.GetAdjustedCPUTime();
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double CRatioReporter::Time(const std::string& name) const {
    const auto found = m_times.find(name);
    return found == m_times.end() ? 0.0 : found->second;
}

} // namespace dravontile
