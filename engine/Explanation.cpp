/*
 * Builds a lasting record of how one score board led to its ranking. The constructor stores the
 * ranking and the ticked ids first, because the later steps read them: ranked entries are matched
 * against the grade rows of the ticked rubrics, and then the run of scores equal to the one at
 * rank 5 is measured. CutTie returns a view into the stored ranking, so it must not outlive the
 * explanation.
 */
#include "engine/Explanation.h"

#include "knowledge/GradeTable.h"

namespace dravontile {
namespace {

// Must equal the number of lines that FormatReport writes, which Analysis.cpp keeps in a constant
// of its own; otherwise the cut would describe another line than the last one shown.
constexpr std::size_t kReportLines = 5;

// Walking the selection in the outer loop keeps the contributions of one rubric next to each
// other, which the count of covered rubrics in the constructor relies on.
std::vector<RubricContribution> ContributionsTo(RemedyIndex scoreSource,
                                                const std::vector<RubricId>& selection) {
    std::vector<RubricContribution> rubrics;
    for (const RubricId id : selection) {
        for (const GradeEntry& entry : GetGradeRow(id)) {
            if (entry.remedy == scoreSource) {
                rubrics.push_back({id, entry.weight});
            }
        }
    }
    return rubrics;
}

} // namespace

CExplanation::CExplanation(const ScoreBoard& board)
    : m_selectionCount(board.GetSelectionCount()), m_ranking(RankRemedies(board)) {
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        if (board.IsRubricSelected(id)) {
            m_selection.push_back(id);
        }
    }
    AnalysisResult analysis = RunAnalysis(board);
    m_boxText = std::move(analysis.BoxText);
    m_selectionMissing = analysis.SelectionMissing;

    for (std::size_t position = 0; position < m_ranking.size(); ++position) {
        const ReportEntry& ranked = m_ranking[position];
        const RemedyEntry* remedy = FindRemedy(ranked.remedy);
        if (remedy == nullptr) {
            continue; // a placeholder
        }
        std::vector<RubricContribution> rubrics = ContributionsTo(remedy->scoreSource, m_selection);
        // Both conditions are needed: a listed entry stays even at score 0, and an unlisted one
        // stays if rounding left its score slightly off zero.
        if (ranked.score == 0.0 && rubrics.empty()) {
            continue;
        }
        int covered = 0;
        double weightsSum = 0.0;
        for (std::size_t i = 0; i < rubrics.size(); ++i) {
            if (i == 0 || rubrics[i].rubric != rubrics[i - 1].rubric) {
                ++covered;
            }
            weightsSum += rubrics[i].weight;
        }
        // The rank comes from the position in the whole ranking, so skipped entries leave gaps in
        // the rank numbers.
        m_entries.push_back(ExplainedEntry{static_cast<int>(position) + 1, ranked.remedy,
                                           ranked.label, ranked.score, std::move(rubrics), covered,
                                           weightsSum, ranked.score - weightsSum});
    }

    if (!m_selectionMissing) {
        // The ranking is sorted, so the entries sharing the score at rank 5 are
        // one run around it.
        const double cutScore = m_ranking[kReportLines - 1].score;
        // With scores 5, 4, 3, 3, 3, 3, 2 the run starts at index 2 and ends before index 6, so 3
        // of its 4 entries are shown.
        std::size_t first = kReportLines - 1;
        while (first > 0 && m_ranking[first - 1].score == cutScore) {
            --first;
        }
        std::size_t end = kReportLines;
        while (end < m_ranking.size() && m_ranking[end].score == cutScore) {
            ++end;
        }
        m_cutTieFirst = first;
        m_cut = ReportCut{cutScore, static_cast<int>(kReportLines - first),
                          static_cast<int>(end - first)};
    }
}

std::span<const ReportEntry> CExplanation::CutTie() const {
    if (!m_cut) {
        return {};
    }
    return std::span<const ReportEntry>(m_ranking).subspan(m_cutTieFirst,
                                                           static_cast<std::size_t>(m_cut->tied));
}

} // namespace dravontile
