// The printed case sheet: laying it out and rendering it to a PDF file with
// the 20 rubrics that list the most remedies ticked (2 A4 pages) and with
// all 135 (4 pages), against the one page of an empty selection, in the
// same run. Ends with the ratios of each to the empty page, per sheet and
// per page. Runs on Qt's offscreen platform unless another is set, with
// HOME and the XDG folders in a temporary folder.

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
#include <map>
#include <string>
#include <utility>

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

// The page count of each benchmark's sheet, by benchmark name.
std::map<std::string, int>& PageCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

void PrintRepeatedly(benchmark::State& state, const ScoreBoard& board, const std::string& name) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    int pages = 0;
    for (auto _ : state) {
        pages = PrintSheet(board, pdf);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    PageCounts()[name] = pages;
}

void BM_PrintEmptySheet(benchmark::State& state) {
    PrintRepeatedly(state, ScoreBoard(), "BM_PrintEmptySheet");
}
BENCHMARK(BM_PrintEmptySheet)->Unit(benchmark::kMillisecond);

void BM_PrintTwentyTicked(benchmark::State& state) {
    ScoreBoard board;
    for (const int number :
         {1, 5, 14, 23, 24, 27, 28, 29, 31, 32, 36, 39, 40, 41, 43, 46, 57, 72, 129, 135})
        for (const RubricEntry& rubric : GetRubricCatalogue())
            if (rubric.number == number)
                ToggleRubric(board, rubric.id);
    PrintRepeatedly(state, board, "BM_PrintTwentyTicked");
}
BENCHMARK(BM_PrintTwentyTicked)->Unit(benchmark::kMillisecond);

void BM_PrintAllTicked(benchmark::State& state) {
    ScoreBoard board;
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
        ToggleRubric(board, id);
    PrintRepeatedly(state, board, "BM_PrintAllTicked");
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
    if (empty <= 0.0)
        return 0;
    for (const auto& [name, benchmark] : {std::pair{"20 ticked", "BM_PrintTwentyTicked"},
                                          std::pair{"All 135 ticked", "BM_PrintAllTicked"}}) {
        const double time = reporter.Time(benchmark);
        const double pages = dravontile::PageCounts()[benchmark];
        if (time > 0.0 && pages > 0.0)
            std::printf("%s / empty page: %.1f per sheet (%.0f pages), %.1f per page\n", name,
                        time / empty, pages, time / pages / empty);
    }
    return 0;
}
