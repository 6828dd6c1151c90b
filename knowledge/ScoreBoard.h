#pragma once

#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <array>

namespace dravontile {

// The running state of one repertorisation: one double accumulator per
// remedy that owns one, the number of rubrics applied (SelectionCount) and
// one RubricSelected flag per rubric.
//
// Every write is one IEEE double addition or subtraction whose rounded
// result is stored before the next; residues such as 2^-52 left by adding
// and later subtracting 1.33 and 1.66 stay as they are.
//
// A default-constructed board is all zero. The program uses the one board
// that GetScoreBoard() returns; it is never reset.
class ScoreBoard {
public:
    constexpr ScoreBoard() = default;

    // accumulator(remedy) += weight. `remedy` must own an accumulator
    // (OwnsAccumulator); any other index is a programming error, asserted in
    // debug builds and ignored otherwise.
    void AddWeight(RemedyIndex remedy, double weight);
    // accumulator(remedy) -= weight. Same precondition as AddWeight.
    void SubtractWeight(RemedyIndex remedy, double weight);

    void IncrementSelectionCount();
    void DecrementSelectionCount();

    // The accumulator of the entry's score source: GetScore(218) reads 118,
    // GetScore(225) reads 125. 0.0 for an unassigned or out-of-range index.
    double GetScore(RemedyIndex remedy) const;
    // The same for a catalogue entry, without the lookup by index; inline,
    // since the analysis reads all 275 on every run.
    double GetScore(const RemedyEntry& entry) const {
        return m_scores[static_cast<std::size_t>(entry.scoreSource)];
    }
    double GetSelectionCount() const;

    // The RubricSelected flag: true while the rubric's grade row is applied.
    // False for any id outside 1076..1210.
    bool IsRubricSelected(RubricId id) const;
    // Sets the flag; ids outside 1076..1210 are ignored.
    void SetRubricSelected(RubricId id, bool selected);

private:
    std::array<double, kRemedyPositionCount> m_scores{};
    double m_selectionCount = 0.0;
    std::array<unsigned char, kRubricCount> m_rubricSelected{};
};

// The one score board of the process: zero at start, never reset, shared by
// every form and document.
ScoreBoard& GetScoreBoard();

} // namespace dravontile
