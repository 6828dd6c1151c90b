#pragma once

#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

namespace dravontile {

// One click on rubric `id`: applies its grade row to `board` when the
// rubric's RubricSelected flag is clear (SelectionCount + 1.0, each entry's
// weight added in row order, flag set), withdraws it when the flag is set
// (SelectionCount - 1.0, each weight subtracted in row order, flag cleared).
// An id outside 1076..1210 names no rubric and changes nothing.
void ToggleRubric(ScoreBoard& board, RubricId id);

} // namespace dravontile
