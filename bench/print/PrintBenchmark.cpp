// The printed case sheet: laying it out and rendering it to a PDF file with
// all 135 rubrics ticked (32 A4 pages: every remedy, 135 rubric
// columns in blocks), against the one page of an empty selection, in the
// same run. Ends with the ratio of the two. Runs on Qt's offscreen platform
// unless another is set, with HOME and the XDG folders in a temporary folder.

#include "bench/QtBenchmarkRun.h"
#include "bench/RatioReporter.h"
#include "engine/Explanation.h"
#include "engine/RubricToggling.h"
#include "form/CaseSheet.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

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

} // namespace
} // namespace dravontile

int main(int argc, char** argv) {
    const dravontile::CQtBenchmarkRun run;
    dravontile::CRatioReporter reporter;
    if (const int status = run.Run(argc, argv, &reporter); status != 0)
        return status;
    const double empty = reporter.Time("BM_PrintEmptySheet");
    const double all = reporter.Time("BM_PrintAllTicked");
    if (empty > 0.0 && all > 0.0)
        std::printf("All 135 ticked / empty selection: %.1f (CPU time per sheet)\n", all / empty);
    return 0;
}
