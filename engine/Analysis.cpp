/*
 * Ranks the remedies of a score board and formats the first five labels as the report text. Scores
 * and remedy indices are listed in two parallel arrays, sorted together, and only then joined with
 * their catalogue labels. The formatting step relies on the order it is given, so the keys must be
 * sorted before it runs.
 */
#include "engine/Analysis.h"

#include "engine/RankingSort.h"

#include <algorithm>
#include <cassert>

namespace dravontile {
namespace {

constexpr std::size_t kReportLines = 5;
constexpr std::string_view kLineBreak = "\r\n";

// Descending: -1 when a is greater, +1 when smaller, 0 when equal.
int CompareScores(double a, double b) {
    // Equal scores give 0, which leaves the order of ties to the sorting routine.
    if (a > b) {
        return -1;
    }
    if (a < b) {
        return 1;
    }
    return 0;
}

// The catalogue entry at each position, nullptr at the placeholders: the
// keys are listed, and entries made from them, with one array read per
// position instead of a FindRemedy call.
std::array<const RemedyEntry*, kRemedyPositionCount> BuildEntryTable() {
    std::array<const RemedyEntry*, kRemedyPositionCount> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = FindRemedy(static_cast<RemedyIndex>(i));
    }
    return table;
}

const std::array<const RemedyEntry*, kRemedyPositionCount>& EntryTable() {
    // Built once, on the first call, and shared by later ones.
    static const std::array<const RemedyEntry*, kRemedyPositionCount> table = BuildEntryTable();
    return table;
}

ReportEntry EntryOf(const RankKeys& keys, std::size_t position) {
    // After sorting, a position no longer equals a remedy index, so the label is found through the
    // stored index; a placeholder gets an empty label.
    const RemedyIndex index = keys.remedies[position];
    const RemedyEntry* remedy = EntryTable()[static_cast<std::size_t>(index)];
    return ReportEntry{remedy != nullptr ? remedy->label : std::string_view{},
                       keys.scores[position], index};
}

} // namespace

int CompareReportEntries(const ReportEntry& a, const ReportEntry& b) {
    return CompareScores(a.score, b.score);
}

RankKeys ListRankKeys(const ScoreBoard& board) {
    const auto& entries = EntryTable();
    RankKeys keys;
    for (std::size_t i = 0; i < kRemedyPositionCount; ++i) {
        const RemedyEntry* entry = entries[i];
        keys.scores[i] = entry != nullptr ? board.GetScore(*entry) : kPlaceholderScore;
        keys.remedies[i] = static_cast<RemedyIndex>(i);
    }
    return keys;
}

void SortRankKeys(RankKeys& keys) {
    const auto at = [](std::ptrdiff_t p) { return static_cast<std::size_t>(p); };
    RankingSortPositions(
        kRemedyPositionCount,
        [&](std::ptrdiff_t x, std::ptrdiff_t y) {
            return CompareScores(keys.scores[at(x)], keys.scores[at(y)]);
        },
        [&](std::ptrdiff_t x, std::ptrdiff_t y) {
            // Both arrays must be swapped together, or a score would end up beside another remedy.
            std::swap(keys.scores[at(x)], keys.scores[at(y)]);
            std::swap(keys.remedies[at(x)], keys.remedies[at(y)]);
        });
}

std::string FormatTopFive(const RankKeys& keys) {
    std::array<ReportEntry, kReportLines> top;
    for (std::size_t i = 0; i < top.size(); ++i) {
        top[i] = EntryOf(keys, i);
    }
    return FormatReport(top);
}

// Unlike RunAnalysis, this ranks the board even when nothing is selected.
RankingList RankRemedies(const ScoreBoard& board) {
    RankKeys keys = ListRankKeys(board);
    SortRankKeys(keys);
    RankingList ranking;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        ranking[i] = EntryOf(keys, i);
    }
    return ranking;
}

std::string FormatReport(std::span<const ReportEntry> ranking) {
    assert(ranking.size() >= kReportLines);
    // With assertions compiled out, a shorter list gives only as many lines as it has entries.
    const std::size_t lines = std::min(kReportLines, ranking.size());
    std::size_t size = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        // Breaks stand between lines, not after the last: labels of 4, 3, 5, 2 and 6 characters
        // need 20 + 4 * 2 = 28.
        size += ranking[line].label.size() + (line > 0 ? kLineBreak.size() : 0);
    }
    // One allocation of the exact size, filled in place.
    std::string text(size, '\0');
    char* out = text.data();
    for (std::size_t line = 0; line < lines; ++line) {
        if (line > 0) {
            out = std::copy(kLineBreak.begin(), kLineBreak.end(), out);
        }
        out = std::copy(ranking[line].label.begin(), ranking[line].label.end(), out);
    }
    return text;
}

AnalysisResult RunAnalysis(const ScoreBoard& board) {
    // Below a count of 1 nothing is ranked; the fixed text is returned with the missing flag set.
    if (board.GetSelectionCount() < 1.0) {
        return AnalysisResult{std::string(kSelectionMissingText), true};
    }
    // Only the first five entries reach the report.
    RankKeys keys = ListRankKeys(board);
    SortRankKeys(keys);
    return AnalysisResult{FormatTopFive(keys), false};
}

} // namespace dravontile
