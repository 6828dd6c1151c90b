/*
 * Keeps the running totals of a repertorisation as plain additions and subtractions on one
 * process-wide board. Weights, selection count and rubric flags change through separate calls and
 * none updates another, so applying or withdrawing a rubric takes a call for each of them.
 */
#include "knowledge/ScoreBoard.h"

#include <cassert>

namespace dravontile {
namespace {

// constinit makes the board ready before any dynamic initialisation runs, so static constructors
// elsewhere can use it.
constinit ScoreBoard g_scoreBoard;

bool IsValidRubric(RubricId id) {
    return id >= kFirstRubricId && id <= kLastRubricId;
}

} // namespace

void ScoreBoard::AddWeight(RemedyIndex remedy, double weight) {
    assert(OwnsAccumulator(remedy));
    if (remedy >= kFirstRemedyIndex && remedy <= kLastRemedyIndex) {
        double& score = m_scores[static_cast<std::size_t>(remedy)];
        score = score + weight;
    }
}

void ScoreBoard::SubtractWeight(RemedyIndex remedy, double weight) {
    assert(OwnsAccumulator(remedy));
    if (remedy >= kFirstRemedyIndex && remedy <= kLastRemedyIndex) {
        double& score = m_scores[static_cast<std::size_t>(remedy)];
        score = score - weight;
    }
}

void ScoreBoard::IncrementSelectionCount() {
    m_selectionCount = m_selectionCount + 1.0;
}

void ScoreBoard::DecrementSelectionCount() {
    m_selectionCount = m_selectionCount - 1.0;
}

double ScoreBoard::GetScore(RemedyIndex remedy) const {
    const RemedyEntry* entry = FindRemedy(remedy);
    return entry == nullptr ? 0.0 : GetScore(*entry);
}

double ScoreBoard::GetSelectionCount() const {
    return m_selectionCount;
}

bool ScoreBoard::IsRubricSelected(RubricId id) const {
    // The range check must come first: the id is unsigned, so 1075 - 1076 would wrap to a huge
    // index.
    return IsValidRubric(id) && m_rubricSelected[id - kFirstRubricId] != 0;
}

void ScoreBoard::SetRubricSelected(RubricId id, bool selected) {
    if (IsValidRubric(id)) {
        m_rubricSelected[id - kFirstRubricId] = selected ? 1 : 0;
    }
}

ScoreBoard& GetScoreBoard() {
    return g_scoreBoard;
}

} // namespace dravontile
