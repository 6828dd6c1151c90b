#pragma once

#include "engine/Analysis.h"
#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {

// One grade entry of a ticked rubric that names an entry's score source.
struct RubricContribution {
    RubricId rubric;
    double weight;
};

// A ranked catalogue entry with the ticked rubrics that gave it its score.
struct ExplainedEntry {
    // Position in the whole 277-position ranking, 1 = top.
    int rank;
    RemedyIndex index;
    std::string_view label;
    double score;
    // Ascending by rubric id, each rubric's entries in row order: a rubric
    // that names the score source twice contributes twice.
    std::vector<RubricContribution> rubrics;
    // Distinct rubrics in `rubrics`.
    int covered;
    // The weights of `rubrics` added in that order to 0.0, one rounded double
    // addition each.
    double weightsSum;
    // score - weightsSum, one rounded subtraction: non-zero where ticks and
    // unticks in another order than ascending rubric id left rounding behind.
    double residue;
};

// The tie at the fifth report line.
struct ReportCut {
    // The score at rank 5.
    double score;
    // How many of ranks 1 to 5 have that score.
    int shown;
    // How many entries of the whole ranking have it.
    int tied;
};

// The repertorisation chart behind the report for one score board: what the
// analysis shows now, the whole ranking, and for every entry that scores or
// that a ticked rubric lists, which ticked rubrics gave it which weights.
// Reads the board through the engine's own ranking and analysis; keeps a
// copy of everything, so the board may change afterwards.
class CExplanation {
public:
    explicit CExplanation(const ScoreBoard& board);

    // The ticked RubricIds, ascending.
    const std::vector<RubricId>& Selection() const { return m_selection; }
    double SelectionCount() const { return m_selectionCount; }
    bool SelectionMissing() const { return m_selectionMissing; }
    // The analysis-box text, CR LF kept.
    const std::string& BoxText() const { return m_boxText; }

    // In ranking order, every catalogue entry whose score is not zero or
    // that a ticked rubric lists (placeholders never).
    const std::vector<ExplainedEntry>& Entries() const { return m_entries; }

    // The tie at rank 5; none while the selection is missing.
    const std::optional<ReportCut>& Cut() const { return m_cut; }
    // The entries of the whole ranking that share the score at rank 5, in
    // ranking order (the first of them at rank 6 - shown); empty without a
    // cut.
    std::span<const ReportEntry> CutTie() const;

private:
    std::vector<RubricId> m_selection;
    double m_selectionCount;
    bool m_selectionMissing;
    std::string m_boxText;
    RankingList m_ranking;
    std::vector<ExplainedEntry> m_entries;
    std::optional<ReportCut> m_cut;
    std::size_t m_cutTieFirst = 0;
};

} // namespace dravontile
