/*
 * Lays out an explanation as terminal text. ExplanationToChart puts the box text first, then the
 * table, the tie sentence and the residue lines, leaving out a section whose renderer returns an
 * empty string. Widths are counted in chars, so columns line up where one char takes one terminal
 * column, and labels pass through DisplayLabel so that no tab upsets the count. TieSentence
 * returns units instead of finished lines, which lets a caller break them to its own width; here
 * Wrap does that.
 */
#include "engine/ExplanationChart.h"

#include "engine/ChartTable.h"
#include "engine/Explanation.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace dravontile {
namespace {

constexpr std::string_view kGap = "  ";
constexpr std::size_t kTabStop = 8;
// Every score, weight sum and residue is a whole multiple of this: the
// grade weights are, and so is every double from 1 upwards.
constexpr double kResidueUnit = 0x1p-52;

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// A column's width in characters: its widest cell or header.
std::size_t TextWidth(const CChartTable::Column& column) {
    std::size_t width = column.header.size();
    for (const std::string& cell : column.cells) {
        width = std::max(width, cell.size());
    }
    return width;
}

// Lines of one group of columns, each without trailing blanks.
std::string RenderGroup(const CChartTable::Group& columns, std::size_t rows) {
    std::string text;
    // Row 0 is the header line, so the loop runs to `rows` inclusive and cells are read at row -
    // 1.
    for (std::size_t row = 0; row <= rows; ++row) {
        std::string line;
        for (const CChartTable::Column* column : columns) {
            const std::string& cell = row == 0 ? column->header : column->cells[row - 1];
            const std::string padding(TextWidth(*column) - cell.size(), ' ');
            if (!line.empty() || column != columns.front()) {
                line += kGap;
            }
            line += column->leftAligned ? cell + padding : padding + cell;
        }
        // On a line of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole
        // line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

std::string RenderTable(const CExplanation& explanation) {
    const std::vector<ExplainedEntry>& entries = explanation.Entries();
    if (entries.empty()) {
        return "No remedy has a score and no ticked rubric lists one.\n";
    }
    const CChartTable table(explanation);
    // The groups point into `table`, which therefore has to stay alive until they are rendered.
    // Width and gap are both passed in characters, matching what TextWidth measures.
    const std::vector<CChartTable::Group> groups = table.Groups(
        static_cast<double>(kChartWidth),
        [](const CChartTable::Column& column) { return static_cast<double>(TextWidth(column)); },
        static_cast<double>(kGap.size()));

    std::string text;
    for (const CChartTable::Group& group : groups) {
        if (!text.empty()) {
            text += '\n';
        }
        text += RenderGroup(group, table.RowCount());
    }
    return text;
}

// Words and whole labels, joined by single blanks into lines of at most
// kChartWidth columns where the words allow.
std::string Wrap(const std::vector<std::string>& units) {
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& unit : units) {
        // The 1 is the joining blank: after 95 characters a unit of 4 fills the line to exactly
        // 100, while one of 5 moves to the next line. A unit longer than a line gets one to
        // itself, since an empty line is never broken.
        if (lineLength > 0 && lineLength + 1 + unit.size() > kChartWidth) {
            text += '\n';
            lineLength = 0;
        }
        if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += unit;
        lineLength += unit.size();
    }
    text += '\n';
    return text;
}

void AppendWords(std::vector<std::string>& units, std::string_view words) {
    for (std::size_t pos = 0; pos < words.size();) {
        // After the last word find returns npos, which is clamped to the end of the text; `pos`
        // then lands one past the end and the loop stops.
        const std::size_t end = std::min(words.find(' ', pos), words.size());
        units.emplace_back(words.substr(pos, end - pos));
        pos = end + 1;
    }
}

// The labels of `entries`, separated by commas, the last followed by `end`.
void AppendLabels(std::vector<std::string>& units, std::span<const ReportEntry> entries,
                  std::string_view end) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The separator is glued to the label, so a line break cannot fall between them.
        units.push_back(DisplayLabel(entries[i].label) +
                        std::string(i + 1 < entries.size() ? "," : end));
    }
}

} // namespace

std::vector<std::string> TieSentence(const CExplanation& explanation, ScoreText scoreText) {
    const std::optional<ReportCut>& cut = explanation.Cut();
    // Equal counts mean that the run of tied scores ends at rank 5 and the report hides none of
    // it. With 11 tied and 3 shown, the first 3 of the tie are named as shown and the other 8 as
    // not shown.
    if (!cut || cut->tied <= cut->shown) {
        return {};
    }
    const std::span<const ReportEntry> tie = explanation.CutTie();
    const auto shown = static_cast<std::size_t>(cut->shown);
    std::vector<std::string> units;
    AppendWords(units, "5th place, score " + scoreText(cut->score) + ", shared by " +
                           Plural(tie.size(), "remedy;", "remedies;") + " the report shows " +
                           std::to_string(shown) + " of them:");
    AppendLabels(units, tie.first(shown), ";");
    if (cut->score == 0.0) {
        // Remedies at 0 that no ticked rubric lists stand in no table; a list
        // of some 270 labels would hide the sentence.
        AppendWords(units, "not shown: the other " +
                               Plural(tie.size() - shown, "remedy", "remedies") + " with score 0.");
    } else {
        units.emplace_back("not shown:");
        AppendLabels(units, tie.subspan(shown), ".");
    }
    return units;
}

namespace {

std::string RenderTie(const CExplanation& explanation) {
    const std::vector<std::string> units = TieSentence(explanation);
    // Wrap ends its text with a line feed even when given no units, so calling it here would turn
    // a missing tie into a section of its own.
    return units.empty() ? std::string() : Wrap(units);
}

std::string RenderResidues(const CExplanation& explanation) {
    std::string text;
    for (const ExplainedEntry& entry : explanation.Entries()) {
        if (entry.residue != 0.0) {
            // Dividing by a power of two only shifts the exponent, so the count comes out whole
            // for a multiple of the unit: a residue of 2^-51 is written as 2 x 2^-52.
            const auto units = static_cast<long long>(std::round(entry.residue / kResidueUnit));
            text += "Residue at rank " + std::to_string(entry.rank) + ", " +
                    DisplayLabel(entry.label) + ": " + ToShortestText(entry.residue) + " (" +
                    std::to_string(units) + " x 2^-52)\n";
        }
    }
    return text;
}

} // namespace

std::string DisplayLabel(std::string_view label) {
    // Trailing tabs have to go before the expansion, or they would become trailing blanks. A label
    // of nothing but blanks and tabs becomes empty, as npos + 1 is 0.
    label = label.substr(0, label.find_last_not_of(" \t") + 1);
    std::string shown;
    for (const char c : label) {
        if (c == '\t') {
            // After "ab" a tab adds 6 blanks; at a length that is already a multiple of 8 it adds
            // a full 8.
            shown.append(kTabStop - shown.size() % kTabStop, ' ');
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ExplanationToChart(const CExplanation& explanation) {
    std::string text = ToTerminalLines(explanation.BoxText());
    for (const std::string& section :
         {RenderTable(explanation), RenderTie(explanation), RenderResidues(explanation)}) {
        if (!section.empty()) {
            // The text so far ends in a line feed, so one more makes the empty line between
            // sections.
            text += '\n';
            text += section;
        }
    }
    return text;
}

} // namespace dravontile
