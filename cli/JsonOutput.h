#pragma once

#include "engine/Analysis.h"
#include "knowledge/ScoreBoard.h"

#include <string>

namespace dravontile {

// One line of JSON for an analysis of `board`: selection_missing,
// selection_count, box_text (CR LF kept) and the full sorted ranking list of
// 277 positions (index, label, score), placeholders included. Doubles are
// written in their shortest round-trip form.
std::string AnalysisToJson(const ScoreBoard& board, const AnalysisResult& result,
                           const RankingList& ranking);

// The knowledge base as one JSON object: remedies (index order), rubrics
// (rubric-number order), sections (form order) and grade rows (RubricId
// order, entries in stored order as [remedy_index, weight]), each remedy,
// rubric, section and grade row on a line of its own.
std::string KnowledgeBaseToJson();

} // namespace dravontile
