#include "cli/JsonOutput.h"

#include "knowledge/GradeTable.h"
#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <string_view>

namespace dravontile {
namespace {

// The JSON text is assembled here rather than by nlohmann::json::dump()
// because doubles must come out in their shortest round-trip form, which
// std::to_chars guarantees; nlohmann still escapes every string.

void AppendString(std::string& json, std::string_view text) {
    json += nlohmann::json(std::string(text)).dump();
}

void AppendNumber(std::string& json, double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    json.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

void AppendNumber(std::string& json, long long value) {
    json += std::to_string(value);
}

void AppendKey(std::string& json, std::string_view key) {
    AppendString(json, key);
    json += ':';
}

} // namespace

std::string AnalysisToJson(const ScoreBoard& board, const AnalysisResult& result,
                           const RankingList& ranking) {
    std::string json = "{";
    AppendKey(json, "selection_missing");
    json += result.SelectionMissing ? "true" : "false";
    json += ',';
    AppendKey(json, "selection_count");
    AppendNumber(json, board.GetSelectionCount());
    json += ',';
    AppendKey(json, "box_text");
    AppendString(json, result.BoxText);
    json += ',';
    AppendKey(json, "ranking");
    json += '[';
    bool first = true;
    for (const ReportEntry& entry : ranking) {
        json += first ? "{" : ",{";
        first = false;
        AppendKey(json, "index");
        AppendNumber(json, static_cast<long long>(entry.remedy));
        json += ',';
        AppendKey(json, "label");
        AppendString(json, entry.label);
        json += ',';
        AppendKey(json, "score");
        AppendNumber(json, entry.score);
        json += '}';
    }
    json += "]}";
    return json;
}

std::string KnowledgeBaseToJson() {
    std::string json = "{";
    AppendKey(json, "remedies");
    json += '[';
    bool first = true;
    for (const RemedyEntry& remedy : GetRemedyCatalogue()) {
        json += first ? "{" : ",{";
        first = false;
        AppendKey(json, "index");
        AppendNumber(json, static_cast<long long>(remedy.index));
        json += ',';
        AppendKey(json, "label");
        AppendString(json, remedy.label);
        json += ',';
        AppendKey(json, "score_source");
        AppendNumber(json, static_cast<long long>(remedy.scoreSource));
        json += '}';
    }
    json += "],";

    AppendKey(json, "rubrics");
    json += '[';
    first = true;
    for (const RubricEntry& rubric : GetRubricCatalogue()) {
        json += first ? "{" : ",{";
        first = false;
        AppendKey(json, "id");
        AppendNumber(json, static_cast<long long>(rubric.id));
        json += ',';
        AppendKey(json, "number");
        AppendNumber(json, static_cast<long long>(rubric.number));
        json += ',';
        AppendKey(json, "label");
        AppendString(json, rubric.label);
        json += ',';
        AppendKey(json, "section");
        AppendString(json, GetRubricSection(rubric.section).name);
        json += '}';
    }
    json += "],";

    AppendKey(json, "sections");
    json += '[';
    first = true;
    for (const RubricSectionEntry& section : GetRubricSections()) {
        json += first ? "{" : ",{";
        first = false;
        AppendKey(json, "name");
        AppendString(json, section.name);
        json += ',';
        AppendKey(json, "first");
        AppendNumber(json, static_cast<long long>(section.first));
        json += ',';
        AppendKey(json, "last");
        AppendNumber(json, static_cast<long long>(section.last));
        json += '}';
    }
    json += "],";

    AppendKey(json, "grades");
    json += '[';
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        json += id == kFirstRubricId ? "{" : ",{";
        AppendKey(json, "rubric_id");
        AppendNumber(json, static_cast<long long>(id));
        json += ',';
        AppendKey(json, "entries");
        json += '[';
        bool firstEntry = true;
        for (const GradeEntry& entry : GetGradeRow(id)) {
            json += firstEntry ? "[" : ",[";
            firstEntry = false;
            AppendNumber(json, static_cast<long long>(entry.remedy));
            json += ',';
            AppendNumber(json, entry.weight);
            json += ']';
        }
        json += "]}";
    }
    json += "]}";
    return json;
}

} // namespace dravontile
