// Core timings. After the runs it prints what RunAnalysis costs against two
// floors measured in the same run over the same 277 scores: the project's
// ranking sort over bare doubles (the target: RunAnalysis at most 1.15 times
// this), and std::sort over the same doubles, a floor that shares none of
// the project's code.
#include "bench/RatioReporter.h"
#include "engine/Analysis.h"
#include "engine/RankingSort.h"
#include "engine/RubricToggling.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace dravontile {
namespace {

// Rubric 41 has the largest row (45 entries). Two toggles per iteration
// (apply and withdraw) keep the board bounded.
void BM_ToggleLargestRow(benchmark::State& state) {
    const RubricId id = GetRubricCatalogue()[40].id;
    ScoreBoard board;
    for (auto _ : state) {
        ToggleRubric(board, id);
        ToggleRubric(board, id);
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ToggleLargestRow);

ScoreBoard OneRubricBoard() {
    ScoreBoard board;
    ToggleRubric(board, 1116); // "1. Chronic": many ties, as in most reports
    return board;
}

void BM_RunAnalysis(benchmark::State& state) {
    const ScoreBoard board = OneRubricBoard();
    for (auto _ : state) {
        AnalysisResult result = RunAnalysis(board);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RunAnalysis);

// The three steps of RunAnalysis apart, to show where its time goes beyond
// the sort: listing the 277 entries' keys with their scores, the ranking
// sort over those keys, and formatting the first five labels into the
// report's lines.
void BM_ListEntries(benchmark::State& state) {
    const ScoreBoard board = OneRubricBoard();
    for (auto _ : state) {
        RankKeys keys = ListRankKeys(board);
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_ListEntries);

void BM_SortKeys(benchmark::State& state) {
    const RankKeys listed = ListRankKeys(OneRubricBoard());
    for (auto _ : state) {
        RankKeys keys = listed;
        SortRankKeys(keys);
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_SortKeys);

void BM_FormatFiveLines(benchmark::State& state) {
    RankKeys keys = ListRankKeys(OneRubricBoard());
    SortRankKeys(keys);
    for (auto _ : state) {
        std::string text = FormatTopFive(keys);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatFiveLines);

// The 277 scores that RunAnalysis ranks, as bare doubles in RemedyIndex
// order, the two unassigned positions holding the placeholder score.
std::array<double, kRemedyPositionCount> BareScores() {
    const ScoreBoard board = OneRubricBoard();
    std::array<double, kRemedyPositionCount> scores{};
    scores.fill(kPlaceholderScore);
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        scores[static_cast<std::size_t>(entry.index)] = board.GetScore(entry.index);
    }
    return scores;
}

// Floor 1: the ranking sort over the bare scores.
void BM_RankingSortFloor(benchmark::State& state) {
    const std::array<double, kRemedyPositionCount> scores = BareScores();
    for (auto _ : state) {
        std::array<double, kRemedyPositionCount> list = scores;
        RankingSort(std::span<double>(list), [](double a, double b) {
            return a > b ? -1 : a < b ? 1 : 0;
        });
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_RankingSortFloor);

// Floor 2: std::sort, descending, over the same bare scores.
void BM_StdSortFloor(benchmark::State& state) {
    const std::array<double, kRemedyPositionCount> scores = BareScores();
    for (auto _ : state) {
        std::array<double, kRemedyPositionCount> list = scores;
        std::sort(list.begin(), list.end(), std::greater<double>());
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_StdSortFloor);

} // namespace
} // namespace dravontile

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    dravontile::CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double analysis = reporter.Time("BM_RunAnalysis");
    const double rankingSort = reporter.Time("BM_RankingSortFloor");
    const double stdSort = reporter.Time("BM_StdSortFloor");
    if (analysis > 0.0 && rankingSort > 0.0 && stdSort > 0.0) {
        const double toRankingSort = analysis / rankingSort;
        std::printf("CPU time of RunAnalysis / ranking sort over 277 doubles: %.2f\n",
                    toRankingSort);
        std::printf("CPU time of RunAnalysis / std::sort over 277 doubles:    %.2f\n",
                    analysis / stdSort);
        std::printf("where RunAnalysis goes, per run: listing the entries %.0f, sorting their "
                    "keys %.0f, formatting five lines %.0f (sum %.0f; the floor's sort %.0f)\n",
                    reporter.Time("BM_ListEntries"), reporter.Time("BM_SortKeys"),
                    reporter.Time("BM_FormatFiveLines"),
                    reporter.Time("BM_ListEntries") + reporter.Time("BM_SortKeys") +
                        reporter.Time("BM_FormatFiveLines"),
                    rankingSort);
        std::printf("target (at most 1.15 times the ranking sort): %s\n",
                    toRankingSort <= 1.15 ? "met" : "NOT met");
    }
    return 0;
}
