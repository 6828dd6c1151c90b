#pragma once

#include "engine/TextFormat.h"
#include "knowledge/RubricCatalogue.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dravontile {

class CExplanation;
struct ExplainedEntry;

// The weights that ticked rubric `rubric` gives `entry`, as a cell of the
// chart shows them: "1.66", "1.66+1.66" where the rubric lists the entry
// twice, empty where it lists it not at all.
std::string RubricCell(const ExplainedEntry& entry, RubricId rubric);

// The chart of an explanation as a table of text cells, one row per charted
// entry in ranking order: the columns rank, remedy (the label as shown, see
// DisplayLabel), score and covered, then one column per ticked rubric in
// rubric-number order, headed by its number and holding the weights that
// rubric gives the row's entry ("1.66", "1.66+1.66" where the rubric lists
// the entry twice) or nothing. `dravontile-cli explain` and the printed case
// sheet both show this table; only their unit of width differs.
class CChartTable {
public:
    struct Column {
        std::string header;
        bool leftAligned;
        std::vector<std::string> cells; // one per row
    };
    enum FixedColumn { RankColumn, RemedyColumn, ScoreColumn, CoveredColumn };

    // Scores are written by `scoreText`; the weights of the rubric columns
    // always in their shortest form.
    explicit CChartTable(const CExplanation& explanation, ScoreText scoreText = &ToShortestText);

    std::size_t RowCount() const { return m_rowCount; }

    using Group = std::vector<const Column*>;
    using WidthOf = std::function<double(const Column&)>;
    // The table cut into groups of columns that keep within `width`: the
    // first holds rank, remedy, score and covered, each further one rank and
    // remedy; the rubric columns follow in order, each in the first group
    // where it fits beside those before it. A group holds at least one rubric
    // column (a rubric column wider than `width` stands alone), and without
    // ticked rubrics there is the one group of four. `widthOf` gives a
    // column's width and `gap` the space between two columns, in the
    // caller's unit (characters, points). The pointers point into this table.
    std::vector<Group> Groups(double width, const WidthOf& widthOf, double gap) const;

private:
    std::size_t m_rowCount = 0;
    std::array<Column, 4> m_fixed;
    std::vector<Column> m_rubrics;
};

} // namespace dravontile
