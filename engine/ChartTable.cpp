/*
 * Turns an explanation into columns of finished text cells and cuts them into groups that fit a
 * given width. The constructor fills the four fixed columns and one column per ticked rubric;
 * Groups then just points at those columns, so its result must not outlive the table.
 */
#include "engine/ChartTable.h"

#include "engine/Explanation.h"
#include "engine/ExplanationChart.h"
#include "engine/TextFormat.h"
#include "knowledge/RubricCatalogue.h"

#include <algorithm>

namespace dravontile {

// Joins the weights of matching contributions with '+', in their stored order. Two contributions
// of 1.66 give "1.66+1.66"; an entry without a match gives an empty string.
std::string RubricCell(const ExplainedEntry& entry, RubricId rubric) {
    std::string cell;
    for (const RubricContribution& contribution : entry.rubrics) {
        if (contribution.rubric == rubric) {
            if (!cell.empty()) {
                cell += '+';
            }
            cell += ToShortestText(contribution.weight);
        }
    }
    return cell;
}

CChartTable::CChartTable(const CExplanation& explanation, ScoreText scoreText)
    : m_rowCount(explanation.Entries().size()), m_fixed{{{"rank", false, {}},
                                                         {"remedy", true, {}},
                                                         {"score", false, {}},
                                                         {"covered", false, {}}}} {
    for (const ExplainedEntry& entry : explanation.Entries()) {
        m_fixed[RankColumn].cells.push_back(std::to_string(entry.rank));
        m_fixed[RemedyColumn].cells.push_back(DisplayLabel(entry.label));
        m_fixed[ScoreColumn].cells.push_back(scoreText(entry.score));
        m_fixed[CoveredColumn].cells.push_back(std::to_string(entry.covered));
    }

    std::vector<const RubricEntry*> rubrics;
    for (const RubricId id : explanation.Selection()) {
        rubrics.push_back(FindRubric(id));
    }
    // The selection comes in ascending id order, while the columns stand in rubric-number order.
    std::sort(rubrics.begin(), rubrics.end(),
              [](const RubricEntry* a, const RubricEntry* b) { return a->number < b->number; });
    for (const RubricEntry* rubric : rubrics) {
        Column column{std::to_string(rubric->number), false, {}};
        // A cell is added for an unlisted entry too, empty, so that index i means the same row in
        // each column.
        for (const ExplainedEntry& entry : explanation.Entries()) {
            column.cells.push_back(RubricCell(entry, rubric->id));
        }
        m_rubrics.push_back(std::move(column));
    }
}

std::vector<CChartTable::Group> CChartTable::Groups(double width, const WidthOf& widthOf,
                                                    double gap) const {
    const auto groupWidth = [&](const Group& group) {
        double total = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            total += (i > 0 ? gap : 0) + widthOf(*group[i]);
        }
        return total;
    };
    std::vector<Group> groups{{&m_fixed[RankColumn], &m_fixed[RemedyColumn], &m_fixed[ScoreColumn],
                               &m_fixed[CoveredColumn]}};
    bool groupHasRubric = false;
    for (const Column& column : m_rubrics) {
        // The first rubric column joins the first group even when it is too wide. The flag need
        // not be reset, because a group opened here receives its rubric column at once.
        if (groupHasRubric && groupWidth(groups.back()) + gap + widthOf(column) > width) {
            groups.push_back({&m_fixed[RankColumn], &m_fixed[RemedyColumn]});
        }
        groups.back().push_back(&column);
        groupHasRubric = true;
    }
    return groups;
}

} // namespace dravontile
