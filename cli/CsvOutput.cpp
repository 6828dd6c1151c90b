/*
 * Builds the chart as one string, a header record and then one record per entry, walking the same
 * sorted rubric list for both so that each weight falls under its rubric's number.
 */
#include "cli/CsvOutput.h"

#include "engine/Explanation.h"
#include "engine/TextFormat.h"
#include "knowledge/RubricCatalogue.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dravontile {
namespace {

constexpr std::string_view kRecordEnd = "\r\n";

// A quote inside the text is doubled, as CSV requires: a"b becomes "a""b". Commas and line ends
// need no change within the quotes.
std::string Quoted(std::string_view text) {
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

} // namespace

std::string ExplanationToCsv(const CExplanation& explanation) {
    std::vector<const RubricEntry*> rubrics;
    for (const RubricId id : explanation.Selection()) {
        rubrics.push_back(FindRubric(id));
    }
    // This order fixes the columns; header and records must both follow it.
    std::sort(rubrics.begin(), rubrics.end(),
              [](const RubricEntry* a, const RubricEntry* b) { return a->number < b->number; });

    std::string csv = "rank,index,label,score,covered";
    for (const RubricEntry* rubric : rubrics) {
        csv += ',' + std::to_string(rubric->number);
    }
    csv += kRecordEnd;
    for (const ExplainedEntry& entry : explanation.Entries()) {
        csv += std::to_string(entry.rank) + ',' + std::to_string(entry.index) + ',' +
               Quoted(entry.label) + ',' + ToShortestText(entry.score) + ',' +
               std::to_string(entry.covered);
        for (const RubricEntry* rubric : rubrics) {
            csv += ',';
            // Kept apart from the sum, so that a rubric listing the entry with weight 0 still
            // fills its field, while one that does not list it leaves the field empty.
            bool listed = false;
            double weight = 0.0;
            for (const RubricContribution& contribution : entry.rubrics) {
                if (contribution.rubric == rubric->id) {
                    listed = true;
                    // Added, not assigned: a rubric that lists the entry with 1 and again with 2
                    // shows 3.
                    weight += contribution.weight;
                }
            }
            if (listed) {
                csv += ToShortestText(weight);
            }
        }
        csv += kRecordEnd;
    }
    return csv;
}

} // namespace dravontile
