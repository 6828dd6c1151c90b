#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace dravontile {

// The console report (coloured only on a terminal), keeping each
// benchmark's CPU time per iteration (the median when repetitions are asked
// for) so that a benchmark program can print ratios between them. CPU time,
// since the machine may be shared: the wall time of a run then includes time
// spent waiting for a core.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // CPU time per iteration of the benchmark function `name`, in the unit
    // it reports in; 0 when it did not run.
    double Time(const std::string& name) const;

private:
    std::map<std::string, double> m_times;
};

} // namespace dravontile
