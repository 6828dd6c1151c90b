// Core timings. RunAnalysis should cost at most 1.5 times the floor: the
// same ranking sort over 277 bare doubles, measured in the same run.
#include "engine/Analysis.h"
#include "engine/RankingSort.h"
#include "engine/RubricToggling.h"

#include <benchmark/benchmark.h>

#include <array>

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

// The floor: the ranking sort over the same 277 scores as bare doubles.
void BM_RankingSortFloor(benchmark::State& state) {
    const ScoreBoard board = OneRubricBoard();
    std::array<double, kRemedyPositionCount> scores{};
    scores.fill(kPlaceholderScore);
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        scores[static_cast<std::size_t>(entry.index)] = board.GetScore(entry.index);
    }
    for (auto _ : state) {
        std::array<double, kRemedyPositionCount> list = scores;
        RankingSort(std::span<double>(list), [](double a, double b) {
            return a > b ? -1 : a < b ? 1 : 0;
        });
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_RankingSortFloor);

} // namespace
} // namespace dravontile
