/*
 * Flips one rubric on a score board, with the selected flag deciding between adding and
 * withdrawing its grade row.
 */
#include "engine/RubricToggling.h"

#include "knowledge/GradeTable.h"

namespace dravontile {

void ToggleRubric(ScoreBoard& board, RubricId id) {
    if (FindRubric(id) == nullptr) {
        return;
    }
    const std::span<const GradeEntry> row = GetGradeRow(id);
    if (board.IsRubricSelected(id)) {
        board.DecrementSelectionCount();
        // Subtracting in doubles may not restore the earlier score exactly; CExplanation reports
        // such a remainder as the residue.
        for (const GradeEntry& entry : row) {
            board.SubtractWeight(entry.remedy, entry.weight);
        }
        board.SetRubricSelected(id, false);
    } else {
        board.IncrementSelectionCount();
        for (const GradeEntry& entry : row) {
            board.AddWeight(entry.remedy, entry.weight);
        }
        board.SetRubricSelected(id, true);
    }
}

} // namespace dravontile
