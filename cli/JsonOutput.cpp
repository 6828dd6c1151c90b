/*
 * Turns analyses, explanations and the knowledge base into JSON text. One writer object builds the
 * string from left to right; each of the three exported functions creates its own, walks the data
 * in output order and takes the finished string at the end. Calls chain because the writer returns
 * itself, and a single flag shared by its methods decides where commas go. Nesting is not checked,
 * so each Begin needs its matching End and each key exactly one value.
 */
#include "cli/JsonOutput.h"

#include "engine/Explanation.h"
#include "engine/TextFormat.h"
#include "knowledge/GradeTable.h"
#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

namespace dravontile {
namespace {

// Writes JSON text from left to right and places the commas itself.
//
// The text is assembled here rather than by nlohmann::json::dump() because
// doubles must come out in their shortest round-trip form ("1", not "1.0"),
// which ToShortestText guarantees; nlohmann still escapes every string.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    // The key of the next value.
    JsonWriter& Key(std::string_view key) {
        // The key is itself written as a string value, which adds the comma after an earlier
        // field. Setting the flag again keeps a comma from landing between the colon and the
        // value.
        Value(key);
        m_text += ':';
        m_valueExpected = true;
        return *this;
    }

    JsonWriter& Value(std::string_view text) {
        Separate();
        // dump() adds the quotes and escapes control characters, so a CR LF inside a text cannot
        // break the output line. In its default mode it throws on text that is not valid UTF-8.
        m_text += nlohmann::json(std::string(text)).dump();
        return *this;
    }
    // A string literal handed to Value or Field would land here, because pointer to bool is
    // preferred over the conversion to string_view; pass a std::string_view instead.
    JsonWriter& Value(bool value) {
        Separate();
        m_text += value ? "true" : "false";
        return *this;
    }
    JsonWriter& Value(double value) {
        Separate();
        m_text += ToShortestText(value);
        return *this;
    }
    // Without this template an int would be ambiguous between the bool and double overloads.
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonWriter& Value(T value) {
        Separate();
        m_text += std::to_string(value);
        return *this;
    }

    JsonWriter& Null() {
        Separate();
        m_text += "null";
        return *this;
    }
    // Puts the next value at the start of a line, after the comma that
    // separates it from the one before.
    JsonWriter& BeginLine() {
        // The comma ends up at the end of the previous line, and the flag is then set again so
        // that the value that follows does not add a second one.
        Separate();
        m_text += '\n';
        m_valueExpected = true;
        return *this;
    }
    // Puts the closing bracket that follows at the start of a line.
    JsonWriter& EndLines() {
        m_text += '\n';
        return *this;
    }

    template <class T> JsonWriter& Field(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

    // Moves the text out, so this must be the last call on a writer.
    std::string Take() { return std::move(m_text); }

private:
    // The bracket opens a value of the enclosing container, so it may need a comma first; the
    // first value inside it does not.
    JsonWriter& Open(char bracket) {
        Separate();
        m_text += bracket;
        m_valueExpected = true;
        return *this;
    }
    JsonWriter& Close(char bracket) {
        m_text += bracket;
        m_valueExpected = false;
        return *this;
    }
    // A comma before every value but the first of its object or array.
    void Separate() {
        if (!m_valueExpected)
            m_text += ',';
        m_valueExpected = false;
    }

    std::string m_text;
    // True where the next value takes no comma. In [[3,2],[5,1]] it is true before 3 and false
    // before 2; closing the inner array leaves it false, so the second inner array gets its comma.
    bool m_valueExpected = true;
};

// The two names of a rubric, as fields of the object being written: its id
// and its printed number.
JsonWriter& RubricFields(JsonWriter& json, RubricId id) {
    // The lookup result is dereferenced unchecked, so id must be one that the catalogue holds.
    return json.Field("rubric_id", id).Field("number", FindRubric(id)->number);
}

// "selection": the ticked rubrics in ascending id order, each as
// {rubric_id, number}.
template <class Ids> JsonWriter& SelectionField(JsonWriter& json, const Ids& ids) {
    // Only the array is closed here; the enclosing object stays open for the caller's further
    // fields.
    json.Key("selection").BeginArray();
    for (const RubricId id : ids)
        RubricFields(json.BeginObject(), id).EndObject();
    return json.EndArray();
}

} // namespace

std::string AnalysisToJson(const ScoreBoard& board, const AnalysisResult& result,
                           const RankingList& ranking) {
    std::vector<RubricId> selection;
    // Scanning the whole id range yields ascending order without a sort.
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
        if (board.IsRubricSelected(id))
            selection.push_back(id);
    JsonWriter json;
    SelectionField(json.BeginObject(), selection)
        .Field("selection_missing", result.SelectionMissing)
        .Field("selection_count", board.GetSelectionCount())
        .Field("box_text", std::string_view(result.BoxText))
        .Key("ranking")
        .BeginArray();
    for (const ReportEntry& entry : ranking)
        json.BeginObject()
            .Field("index", entry.remedy)
            .Field("label", entry.label)
            .Field("score", entry.score)
            .EndObject();
    json.EndArray().EndObject();
    return json.Take();
}

std::string ExplanationToJson(const CExplanation& explanation) {
    JsonWriter json;
    SelectionField(json.BeginObject(), explanation.Selection())
        .Field("selection_count", explanation.SelectionCount())
        .Field("selection_missing", explanation.SelectionMissing())
        .Field("box_text", std::string_view(explanation.BoxText()))
        .Key("ranking")
        .BeginArray();
    for (const ExplainedEntry& entry : explanation.Entries()) {
        json.BeginObject()
            .Field("rank", entry.rank)
            .Field("index", entry.index)
            .Field("label", entry.label)
            .Field("score", entry.score)
            .Key("rubrics")
            .BeginArray();
        for (const RubricContribution& rubric : entry.rubrics)
            RubricFields(json.BeginObject(), rubric.rubric)
                .Field("weight", rubric.weight)
                .EndObject();
        json.EndArray()
            .Field("covered", entry.covered)
            .Field("weights_sum", entry.weightsSum)
            .Field("residue", entry.residue)
            .EndObject();
    }
    // The key is already written, so both branches below must supply a value; null stands for an
    // absent cut.
    json.EndArray().Key("cut");
    if (const std::optional<ReportCut>& cut = explanation.Cut())
        json.BeginObject()
            .Field("score", cut->score)
            .Field("shown", cut->shown)
            .Field("tied", cut->tied)
            .EndObject();
    else
        json.Null();
    json.EndObject();
    return json.Take();
}

std::string KnowledgeBaseToJson() {
    JsonWriter json;
    json.BeginObject().Key("remedies").BeginArray();
    for (const RemedyEntry& remedy : GetRemedyCatalogue())
        json.BeginLine()
            .BeginObject()
            .Field("index", remedy.index)
            .Field("label", remedy.label)
            .Field("score_source", remedy.scoreSource)
            .EndObject();
    // EndLines() comes before EndArray() so that the bracket starts its own line; the root object
    // stays open until the last EndObject().
    json.EndLines().EndArray().Key("rubrics").BeginArray();
    for (const RubricEntry& rubric : GetRubricCatalogue())
        json.BeginLine()
            .BeginObject()
            .Field("id", rubric.id)
            .Field("number", rubric.number)
            .Field("label", rubric.label)
            .Field("section", GetRubricSection(rubric.section).name)
            .EndObject();
    json.EndLines().EndArray().Key("sections").BeginArray();
    for (const RubricSectionEntry& section : GetRubricSections())
        json.BeginLine()
            .BeginObject()
            .Field("name", section.name)
            .Field("first", section.first)
            .Field("last", section.last)
            .EndObject();
    json.EndLines().EndArray().Key("grades").BeginArray();
    // An id whose row has no entries still gets its line, with an empty array.
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        json.BeginLine().BeginObject().Field("rubric_id", id).Key("entries").BeginArray();
        for (const GradeEntry& entry : GetGradeRow(id))
            json.BeginArray().Value(entry.remedy).Value(entry.weight).EndArray();
        json.EndArray().EndObject();
    }
    json.EndLines().EndArray().EndObject();
    return json.Take();
}

} // namespace dravontile
