#pragma once

#include "engine/AnalysisResult.h"
#include "engine/ReportEntry.h"
#include "knowledge/RemedyCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace dravontile {

// All 277 catalogue positions; the two unassigned ones hold placeholders.
using RankingList = std::array<ReportEntry, kRemedyPositionCount>;

// Score of the placeholders at 47 and 153: below any score a board holds.
inline constexpr double kPlaceholderScore = std::numeric_limits<double>::lowest();

// Box text when no rubric is applied.
inline constexpr std::string_view kSelectionMissingText = "You must select at least one symptom";

// -1 when a scores higher than b, +1 when lower, 0 when equal: descending.
int CompareReportEntries(const ReportEntry& a, const ReportEntry& b);

// What the ranking sort moves: the scores, and beside them the positions
// they came from, as two parallel arrays. The sort decides every swap from
// the comparison of scores alone, so sorting these keys yields exactly the
// order that sorting the entries would, at close to the cost of sorting
// bare doubles.
struct RankKeys {
    std::array<double, kRemedyPositionCount> scores;
    std::array<RemedyIndex, kRemedyPositionCount> remedies;
};

// The three steps of an analysis, apart for the benchmark: the keys in
// RemedyIndex order 0..276 with their scores on `board` (placeholders at 47
// and 153), sorted in place by the ranking sort, and the report of the first
// five (as FormatReport).
RankKeys ListRankKeys(const ScoreBoard& board);
void SortRankKeys(RankKeys& keys);
std::string FormatTopFive(const RankKeys& keys);

// The ranking list built in RemedyIndex order 0..276 from `board` and
// sorted by the ranking sort (RankingSort.h) with CompareReportEntries.
RankingList RankRemedies(const ScoreBoard& board);

// The labels of the first five entries, separated by CR LF, nothing before
// the first or after the last. `ranking` must hold at least five entries.
std::string FormatReport(std::span<const ReportEntry> ranking);

// Ranks `board` and formats the report, or the request to select a symptom
// when its SelectionCount is below 1.0.
AnalysisResult RunAnalysis(const ScoreBoard& board);

} // namespace dravontile
