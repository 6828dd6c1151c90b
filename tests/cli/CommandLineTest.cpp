#include "CliRun.h"

#include "engine/Analysis.h"
#include "engine/RubricToggling.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace dravontile {
namespace {

TEST(CommandLine, TextAnalysisTurnsLineBreaksIntoNewlines) {
    const CliRun result = RunCli({"run", "1078", "analyze", "1078", "analyze"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\n"
                          "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\n"
                          "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\n"
                          "[Silicea      12X, 12C, 30X, 30C, 200C]\n"
                          "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]\n"
                          "You must select at least one symptom\n");
}

TEST(CommandLine, JsonAnalysisGivesTheWholeRankingExactly) {
    const CliRun result = RunCli({"run", "--json", "-"}, " 1119\n1214 \t");
    ASSERT_EQ(result.status, 2) << "1214 is out of range";
    EXPECT_EQ(result.out, "");

    const CliRun ok = RunCli({"run", "--json", "-"}, " 1119\n1115\t1119 1115\n1117 analyze\n");
    ASSERT_EQ(ok.status, 0) << ok.err;
    ASSERT_EQ(std::count(ok.out.begin(), ok.out.end(), '\n'), 1);
    EXPECT_NE(ok.out.find("\"selection_count\":1,"), std::string::npos);
    EXPECT_NE(ok.out.find("\"score\":2.220446049250313e-16}"), std::string::npos);

    ScoreBoard board;
    for (const RubricId id : {1119u, 1115u, 1119u, 1115u, 1117u})
        ToggleRubric(board, id);
    const RankingList ranking = RankRemedies(board);
    const auto json = nlohmann::json::parse(ok.out);
    EXPECT_EQ(json["selection_missing"], false);
    EXPECT_EQ(json["selection_count"].get<double>(), 1.0);
    EXPECT_EQ(json["box_text"].get<std::string>(), RunAnalysis(board).BoxText);
    ASSERT_EQ(json["ranking"].size(), 277u);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const auto& entry = json["ranking"][i];
        EXPECT_EQ(entry["index"].get<int>(), ranking[i].remedy) << i;
        EXPECT_EQ(entry["label"].get<std::string>(), ranking[i].label) << i;
        EXPECT_EQ(entry["score"].get<double>(), ranking[i].score) << i;
    }
    EXPECT_EQ(json["ranking"][276]["label"], "");
    EXPECT_EQ(json["ranking"][276]["score"].get<double>(), kPlaceholderScore);
}

TEST(CommandLine, JsonReportsAMissingSelection) {
    const CliRun result = RunCli({"run", "--json", "analyze"});
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["selection_missing"], true);
    EXPECT_EQ(json["box_text"], "You must select at least one symptom");
    EXPECT_EQ(json["ranking"].size(), 277u);
}

TEST(CommandLine, DumpListsTheKnowledgeBase) {
    const CliRun result = RunCli({"dump", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    ASSERT_EQ(json["remedies"].size(), 275u);
    EXPECT_EQ(json["remedies"][164]["index"], 166);
    EXPECT_EQ(json["remedies"][163]["label"], "[Lupulus                  3X, 3C, 6X]\t\t\t\t\t");
    EXPECT_EQ(json["remedies"][216]["score_source"], 118);
    ASSERT_EQ(json["rubrics"].size(), 135u);
    EXPECT_EQ(json["rubrics"][84]["label"], "85. Sexual excitement ");
    EXPECT_EQ(json["rubrics"][84]["section"], "Modalities/Aggravation");
    ASSERT_EQ(json["sections"].size(), 9u);
    EXPECT_EQ(json["sections"][7],
              (nlohmann::json{{"name", "Stage of life"}, {"first", 94}, {"last", 100}}));
    ASSERT_EQ(json["grades"].size(), 135u);
    std::size_t entries = 0;
    for (const auto& row : json["grades"])
        entries += row["entries"].size();
    EXPECT_EQ(entries, 699u);
    EXPECT_EQ(json["grades"][0]["rubric_id"], 1076);
    EXPECT_NE(result.out.find("[247,1.66],[247,1.66]"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("run [--json] STEP..."), std::string::npos);
    EXPECT_NE(help.out.find("explain [--json] STEP..."), std::string::npos);
    for (const char* command : {"run", "explain", "dump"}) {
        const CliRun commandHelp = RunCli({command, "--help"});
        EXPECT_EQ(commandHelp.status, 0) << command;
        EXPECT_EQ(commandHelp.out, help.out) << command;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("dravontile-cli "));
}

// Every bad argument: status 2, one line on standard error naming it, and
// nothing on standard output, even when good steps come first.
TEST(CommandLine, RejectsBadArgumentsBeforeRunningAnything) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string named;
    };
    const Case cases[] = {
        {{}, "", "missing command"},
        {{"frobnicate"}, "", "'frobnicate'"},
        {{"run"}, "", "no steps"},
        {{"run", "--json"}, "", "no steps"},
        {{"run", "1078", "analyze", "1075"}, "", "'1075'"},
        {{"run", "1078", "analyze", "1211"}, "", "'1211'"},
        {{"run", "analyze", "Analyze"}, "", "'Analyze'"},
        {{"run", "analyze", "-1078"}, "", "'-1078'"},
        {{"run", "analyze", "99999999999999999999999"}, "", "'99999999999999999999999'"},
        {{"run", "1078", "-"}, "", "'-'"},
        {{"run", "analyze", "--json"}, "", "'--json'"},
        {{"run", "-"}, " \n\t ", "empty input"},
        {{"run", "-"}, "1078 analyze\nbad\x01word", "'bad?word'"},
        {{"explain"}, "", "explain: no steps"},
        {{"explain", "--json"}, "", "no steps"},
        {{"explain", "1078", "1075"}, "", "'1075'"},
        {{"explain", "1078", "--json"}, "", "'--json'"},
        {{"explain", "1078", "-"}, "", "'-'"},
        {{"explain", "--json", "-"}, "\n", "explain: empty input"},
        {{"explain", "-"}, "1116 analyze 12x", "'12x'"},
        {{"explain", "--help", "1078"}, "", "'--help'"},
        {{"dump"}, "", "--json"},
        {{"dump", "--xml"}, "", "'--xml'"},
        {{"dump", "--json", "extra"}, "", "'extra'"},
        {{"--version", "extra"}, "", "'extra'"},
    };
    for (const Case& c : cases) {
        const CliRun result = RunCli(c.args, c.input);
        const std::string name = c.named;
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.out, "") << name;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << name;
        EXPECT_TRUE(result.err.ends_with("\n")) << name;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace dravontile
