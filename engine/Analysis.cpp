#include "engine/Analysis.h"

#include "engine/RankingSort.h"

#include <cassert>

namespace dravontile {
namespace {

constexpr std::size_t kReportLines = 5;
constexpr std::string_view kLineBreak = "\r\n";

// Descending: -1 when a is greater, +1 when smaller, 0 when equal.
int CompareScores(double a, double b) {
    if (a > b) {
        return -1;
    }
    if (a < b) {
        return 1;
    }
    return 0;
}

// What the ranking sort moves: a score and the position it came from.
struct RankKey {
    double score;
    RemedyIndex remedy;
};

using RankKeys = std::array<RankKey, kRemedyPositionCount>;

// The ranking list as sorted keys. The sort runs on compact (score,
// position) keys and entries are made from them afterwards: the ranking
// sort decides every swap from the comparison of scores alone, so sorting
// the keys yields exactly the order that sorting the entries would, at
// close to the cost of sorting bare doubles.
RankKeys SortedKeys(const ScoreBoard& board) {
    RankKeys keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = RankKey{kPlaceholderScore, static_cast<RemedyIndex>(i)};
    }
    for (const RemedyEntry& remedy : GetRemedyCatalogue()) {
        keys[static_cast<std::size_t>(remedy.index)].score = board.GetScore(remedy);
    }
    RankingSort(std::span<RankKey>(keys),
                [](const RankKey& a, const RankKey& b) { return CompareScores(a.score, b.score); });
    return keys;
}

ReportEntry EntryOf(const RankKey& key) {
    const RemedyEntry* remedy = FindRemedy(key.remedy);
    return ReportEntry{remedy != nullptr ? remedy->label : std::string_view{}, key.score,
                       key.remedy};
}

} // namespace

int CompareReportEntries(const ReportEntry& a, const ReportEntry& b) {
    return CompareScores(a.score, b.score);
}

RankingList RankRemedies(const ScoreBoard& board) {
    const RankKeys keys = SortedKeys(board);
    RankingList ranking;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ranking[i] = EntryOf(keys[i]);
    }
    return ranking;
}

std::string FormatReport(std::span<const ReportEntry> ranking) {
    assert(ranking.size() >= kReportLines);
    std::string text;
    text.reserve(kReportLines * 48 + (kReportLines - 1) * kLineBreak.size());
    for (std::size_t line = 0; line < kReportLines && line < ranking.size(); ++line) {
        if (line > 0) {
            text += kLineBreak;
        }
        text += ranking[line].label;
    }
    return text;
}

AnalysisResult RunAnalysis(const ScoreBoard& board) {
    if (board.GetSelectionCount() < 1.0) {
        return AnalysisResult{std::string(kSelectionMissingText), true};
    }
    // Only the first five entries reach the report.
    const RankKeys keys = SortedKeys(board);
    std::array<ReportEntry, kReportLines> top;
    for (std::size_t i = 0; i < top.size(); ++i) {
        top[i] = EntryOf(keys[i]);
    }
    return AnalysisResult{FormatReport(top), false};
}

} // namespace dravontile
