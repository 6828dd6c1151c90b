#pragma once

#include <cstddef>
#include <string>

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

} // namespace dravontile
