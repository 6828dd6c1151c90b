// The printed case sheet: laying it out and rendering it to a PDF file with
// all 135 rubrics ticked (32 A4 pages: every remedy, 135 rubric
// columns in blocks), against the one page of an empty selection, in the
// same run. Ends with the ratio of the two. Runs on Qt's offscreen platform
// unless another is set, with HOME and the XDG folders in a temporary folder.

#include "TemporaryHome.h"
#include "engine/Explanation.h"
#include "engine/RubricToggling.h"
#include "form/CaseSheet.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace dravontile {
namespace {

// Lays the sheet of `board` out on A4 and renders every page to `pdf`.
int PrintSheet(const ScoreBoard& board, const QString& pdf) {
    CCaseSheet sheet(CExplanation(board), QStringLiteral("Dravon1"),
                     QStringLiteral("16 December 2026 10:30"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int pages = sheet.LayOut(printer.pageLayout());
    QPainter painter(&printer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.newPage();
        sheet.DrawPage(painter, page);
    }
    painter.end();
    return pages;
}

void PrintRepeatedly(benchmark::State& state, const ScoreBoard& board) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    int pages = 0;
    for (auto _ : state) {
        pages = PrintSheet(board, pdf);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void BM_PrintEmptySheet(benchmark::State& state) {
    PrintRepeatedly(state, ScoreBoard());
}
BENCHMARK(BM_PrintEmptySheet)->Unit(benchmark::kMillisecond);

void BM_PrintAllTicked(benchmark::State& state) {
    ScoreBoard board;
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
        ToggleRubric(board, id);
    PrintRepeatedly(state, board);
}
BENCHMARK(BM_PrintAllTicked)->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's CPU time per iteration (the
// median when repetitions are asked for) for the ratio. CPU time, since the
// machine may be shared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const std::string name = run.run_name.function_name;
                if (median || m_times.count(name) == 0)
                    m_times[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time per iteration of `name`, or 0 when it did not run.
    double Time(const std::string& name) const {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace
} // namespace dravontile

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    if (!scratch.isValid() || !dravontile::test::PointHomeAt(scratch.path().toStdString())) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    dravontile::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double empty = reporter.Time("BM_PrintEmptySheet");
    const double all = reporter.Time("BM_PrintAllTicked");
    if (empty > 0.0 && all > 0.0)
        std::printf("All 135 ticked / empty selection: %.1f (CPU time per sheet)\n", all / empty);
    return 0;
}
