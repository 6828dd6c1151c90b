#pragma once

#include "engine/Analysis.h"
#include "knowledge/ScoreBoard.h"

#include <string>

namespace dravontile {

class CExplanation;

// One line of JSON for an analysis of `board`: selection (the ticked rubrics
// in id order, each as {rubric_id, number}), selection_missing,
// selection_count, box_text (CR LF kept) and the full sorted ranking list of
// 277 positions (index, label, score), placeholders included. Doubles are
// written in their shortest round-trip form.
std::string AnalysisToJson(const ScoreBoard& board, const AnalysisResult& result,
                           const RankingList& ranking);

// One line of JSON for the chart behind the report: selection (as in
// AnalysisToJson), selection_count, selection_missing, box_text, the charted
// ranking entries (rank, index, label, score, rubrics [{rubric_id, number,
// weight}], covered,
// weights_sum, residue) and the cut at rank 5 ({score, shown, tied}, or null
// while the selection is missing).
std::string ExplanationToJson(const CExplanation& explanation);

// The knowledge base as one JSON object: remedies (index order), rubrics
// (rubric-number order), sections (form order) and grade rows (RubricId
// order, entries in stored order as [remedy_index, weight]), each remedy,
// rubric, section and grade row on a line of its own.
std::string KnowledgeBaseToJson();

} // namespace dravontile
