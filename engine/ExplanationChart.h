#pragma once

#include "engine/TextFormat.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {

class CExplanation;

// Columns that the chart keeps within; wider tables wrap their rubric
// columns into further groups.
inline constexpr std::size_t kChartWidth = 100;

// The chart as terminal text, every line ending in LF:
// - the analysis-box lines, exactly as `run` prints them;
// - a table of the charted entries (rank, label without its trailing tabs
//   and blanks, score, covered, and one column per ticked rubric in
//   rubric-number order, headed by its number, holding the weights or
//   blank); rubric columns that do not fit beside the others follow in
//   groups of their own, each repeating rank and label;
// - where the score at rank 5 is shared beyond the report, one sentence
//   naming the tie;
// - one line per entry whose score differs from the sum of its weights.
// Sections are separated by one empty line. Tabs inside a label are
// expanded to the next multiple of eight columns from the label's start.
std::string ExplanationToChart(const CExplanation& explanation);

// A catalogue label as the chart shows it: without its trailing tabs and
// blanks, each inner tab expanded to the next multiple of eight columns
// from the label's start.
std::string DisplayLabel(std::string_view label);

// The sentence naming the tie at rank 5 ("5th place, score 1.66, shared by
// 11 remedies; the report shows 3 of them: ...; not shown: ..."), as the
// units that a line break may separate: words, and each label whole with
// the comma, semicolon or full stop after it. Empty where the report shows
// every entry that shares the score at rank 5, or without a cut. The score
// is written by `scoreText`.
std::vector<std::string> TieSentence(const CExplanation& explanation,
                                     ScoreText scoreText = &ToShortestText);

} // namespace dravontile
