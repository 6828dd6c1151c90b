#include "engine/Analysis.h"

#include "engine/RankingSort.h"

#include <cassert>

namespace dravontile {
namespace {

constexpr std::size_t kReportLines = 5;
constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

int CompareReportEntries(const ReportEntry& a, const ReportEntry& b) {
  if (a.score > b.score) {
    return -1;
  }
  if (a.score < b.score) {
    return 1;
  }
  return 0;
}

RankingList RankRemedies(const ScoreBoard& board) {
  RankingList ranking;
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    ranking[i] = ReportEntry{{}, kPlaceholderScore, static_cast<RemedyIndex>(i)};
  }
  for (const RemedyEntry& remedy : GetRemedyCatalogue()) {
    ranking[static_cast<std::size_t>(remedy.index)] =
        ReportEntry{remedy.label, board.GetScore(remedy.index), remedy.index};
  }
  RankingSort(std::span<ReportEntry>(ranking), CompareReportEntries);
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
  const RankingList ranking = RankRemedies(board);
  return AnalysisResult{FormatReport(ranking), false};
}

}  // namespace dravontile
