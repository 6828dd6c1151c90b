/*
 * Runs the command line in-process and holds its exit status, standard output and standard error
 * to exact expectations. Most cases go through RunCli or CliOutput, which start each run with
 * fresh streams, so no selection carries over from one run to the next. JSON output is parsed and
 * compared with the engine's own results or with known entries of the knowledge base. The last
 * cases call RunCommandLine directly with an endless stream buffer, since an input held in a
 * string cannot show when output appears relative to reading.
 */
#include "CliRun.h"

#include "engine/Analysis.h"
#include "engine/RubricToggling.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace dravontile {
namespace {

TEST(CommandLine, TextAnalysisTurnsLineBreaksIntoNewlines) {
    // A rubric step is a toggle: the first 1078 selects the rubric and the second clears it again.
    // The second analysis therefore has nothing selected and prints only the request to select a
    // symptom, still with status 0.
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
    // 1214 lies above the last id, 1210. The valid 1119 before it must leave no trace on standard
    // output.
    const CliRun result = RunCli({"run", "--json", "-"}, " 1119\n1214 \t");
    ASSERT_EQ(result.status, 2) << "1214 is out of range";
    EXPECT_EQ(result.out, "");

    // Spaces, tabs and newlines all separate steps. 1119 and 1115 are each toggled twice and
    // cancel out, so only 1117 stays selected and the count is 1.
    const CliRun ok = RunCli({"run", "--json", "-"}, " 1119\n1115\t1119 1115\n1117 analyze\n");
    ASSERT_EQ(ok.status, 0) << ok.err;
    // The whole JSON document is one line, ended by the only newline in the output.
    ASSERT_EQ(std::count(ok.out.begin(), ok.out.end(), '\n'), 1);
    EXPECT_NE(ok.out.find("\"selection_count\":1,"), std::string::npos);
    // This score is 2 to the power -52, so output rounded to a few decimals would fail here.
    EXPECT_NE(ok.out.find("\"score\":2.220446049250313e-16}"), std::string::npos);

    // The expected ranking comes from the engine, with the same toggles in the same order.
    // Floating-point sums depend on that order, and the scores below are compared for exact
    // equality.
    ScoreBoard board;
    for (const RubricId id : {1119u, 1115u, 1119u, 1115u, 1117u})
        ToggleRubric(board, id);
    const RankingList ranking = RankRemedies(board);
    const auto json = nlohmann::json::parse(ok.out);
    EXPECT_EQ(json["selection_missing"], false);
    EXPECT_EQ(json["selection_count"].get<double>(), 1.0);
    EXPECT_EQ(json["box_text"].get<std::string>(), RunAnalysis(board).BoxText);
    // The size has to be fatal when wrong: json is const, and indexing a const array past its end
    // is undefined.
    ASSERT_EQ(json["ranking"].size(), 277u);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const auto& entry = json["ranking"][i];
        EXPECT_EQ(entry["index"].get<int>(), ranking[i].remedy) << i;
        EXPECT_EQ(entry["label"].get<std::string>(), ranking[i].label) << i;
        EXPECT_EQ(entry["score"].get<double>(), ranking[i].score) << i;
    }
    // The last of the 277 entries is a placeholder with an empty label and a fixed score, not a
    // remedy.
    EXPECT_EQ(json["ranking"][276]["label"], "");
    EXPECT_EQ(json["ranking"][276]["score"].get<double>(), kPlaceholderScore);
}

TEST(CommandLine, JsonReportsAMissingSelection) {
    // An analysis with nothing selected is a normal result: status 0, a flag, the message as box
    // text and a ranking of full length.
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
    // A remedy's index is not its position in the array: position 164 holds index 166. Look
    // remedies up by the index field.
    EXPECT_EQ(json["remedies"][164]["index"], 166);
    // Padding and trailing tabs are part of the label and must come through untrimmed.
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
    // Grade rows do not line up with the rubrics array: row 0 is id 1076, which is printed number
    // 14, while position 84 of the rubrics is number 85.
    EXPECT_EQ(json["grades"][0]["rubric_id"], 1076);
    // Searched in the raw text: the same pair occurs twice in a row, and a dump that merged
    // duplicates would lose one.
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
    // The numeric rows sit just outside the two accepted ranges, 1 to 135 and 1076 to 1210, or
    // cannot be read as a plain number at all. Others fix the grammar: analyze is case-sensitive,
    // options come before the steps, and a lone - stands in place of steps, not among them.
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
        {{"run", "0"}, "", "'0'"},
        {{"run", "136"}, "", "'136'"},
        {{"explain", "1211"}, "", "'1211'"},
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
        // One newline in total and one at the end together mean exactly one complete line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << name;
        EXPECT_TRUE(result.err.ends_with("\n")) << name;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

// The same rubrics named by printed number and by RubricId, in every command
// and output form, as arguments and on standard input.
TEST(CommandLine, StepsByNumberAndByIdGiveIdenticalOutput) {
    struct Case {
        std::vector<std::string> byNumber;
        std::vector<std::string> byId;
    };
    // Number and id do not differ by a fixed offset: 1 is 1116 but 34 is 1078. The last row mixes
    // both kinds within a single run, in opposite places.
    const Case cases[] = {
        {{"1", "analyze"}, {"1116", "analyze"}},
        {{"14", "34", "analyze", "34", "analyze"}, {"1076", "1078", "analyze", "1078", "analyze"}},
        {{"135", "53", "analyze"}, {"1210", "1077", "analyze"}},
        {{"7", "102", "7", "102", "2", "analyze"},
         {"1119", "1115", "1119", "1115", "1117", "analyze"}},
        {{"33", "1078", "analyze"}, {"1090", "34", "analyze"}},
    };
    const std::vector<std::vector<std::string>> forms = {
        {"run"}, {"run", "--json"}, {"explain"}, {"explain", "--json"}, {"explain", "--csv"}};
    for (const Case& c : cases) {
        for (const std::vector<std::string>& form : forms) {
            std::vector<std::string> byNumber = form;
            std::vector<std::string> byId = form;
            byNumber.insert(byNumber.end(), c.byNumber.begin(), c.byNumber.end());
            byId.insert(byId.end(), c.byId.begin(), c.byId.end());
            const std::string expected = CliOutput(byId);
            SCOPED_TRACE(testing::PrintToString(byNumber));
            // Without this, two empty outputs would count as identical.
            EXPECT_NE(expected, "");
            EXPECT_EQ(CliOutput(byNumber), expected);

            std::vector<std::string> fromInput = form;
            fromInput.emplace_back("-");
            std::string input;
            for (const std::string& step : c.byNumber)
                input += step + "\n";
            EXPECT_EQ(CliOutput(fromInput, input), expected);
        }
    }
    // The selection gives both names of each rubric, whichever was typed. 34 stands before 1, so
    // the list is not sorted by printed number.
    const auto json = nlohmann::json::parse(CliOutput({"run", "--json", "34", "1", "analyze"}));
    EXPECT_EQ(
        json["selection"],
        nlohmann::json::parse(R"([{"rubric_id":1078,"number":34},{"rubric_id":1116,"number":1}])"));
}

// Neither a number nor an id, as an argument and at its position on
// standard input.
TEST(CommandLine, NamesARubricOutsideBothRanges) {
    const std::string ranges = " out of range (a number 1 to 135 or an id 1076 to 1210)\n";
    for (const std::string step : {"0", "136", "1075", "1211"}) {
        SCOPED_TRACE(step);
        const CliRun argument = RunCli({"run", "1078", step, "analyze"});
        EXPECT_EQ(argument.status, 2);
        EXPECT_EQ(argument.out, "");
        EXPECT_EQ(argument.err, "dravontile-cli: rubric '" + step + "'" + ranges);

        // Bytes count from 1: "34 analyze" takes 10, the newline and the space make 12, so the
        // step starts at byte 13. Unlike run, explain prints nothing for the analysis that came
        // before the bad step.
        const CliRun input = RunCli({"explain", "-"}, "34 analyze\n " + step + "\n1");
        EXPECT_EQ(input.status, 2);
        EXPECT_EQ(input.out, "");
        EXPECT_EQ(input.err, "dravontile-cli: explain: standard input, byte 13: rubric '" + step +
                                 "'" + ranges);
    }
}

// A stream buffer that serves `text`, then calls `atEnd` once and serves
// `after` for ever: an endless input.
class EndlessInput : public std::streambuf {
public:
    // The get area points into the member string, not the parameter, so the object must stay where
    // it was built and m_text must not change afterwards.
    EndlessInput(std::string text, std::function<void()> atEnd, char after)
        : m_text(std::move(text)), m_atEnd(std::move(atEnd)), m_after(after) {
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }
    std::size_t EndlessBytesRead() const { return m_endless; }

protected:
    // Called only when the get area is used up, first at the end of the text. The callback is
    // swapped for null before it runs, which keeps it to a single call. Each later area holds one
    // byte, so m_endless counts the endless bytes handed out.
    int_type underflow() override {
        if (m_atEnd) {
            std::exchange(m_atEnd, nullptr)();
        }
        ++m_endless;
        setg(&m_after, &m_after, &m_after + 1);
        return traits_type::to_int_type(m_after);
    }

private:
    std::string m_text;
    std::function<void()> m_atEnd;
    char m_after;
    std::size_t m_endless = 0;
};

// Steps on standard input run as they are read: an analysis is out before
// the next byte is read, and a byte that no step holds ends the run at once,
// after the analyses before it.
TEST(CommandLine, StandardInputStepsRunAsTheyAreRead) {
    struct Case {
        std::string text;
        char after;
        std::string err;
    };
    const std::string brown = "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\n"
                              "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\n"
                              "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\n"
                              "[Silicea      12X, 12C, 30X, 30C, 200C]\n"
                              "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]\n";
    // The position is that of the offending byte: "1078 analyze" and its newline take 13 bytes,
    // "bad" 3 more, so 0x01 is byte 17 and is reported ahead of the unfinished word. An overlong
    // word is instead placed at its start, byte 12, and quoted by its first 64 characters, the 1
    // and 63 sevens.
    const Case cases[] = {
        {"34 analyze\n", '\0',
         "dravontile-cli: run: standard input, byte 12: not a step (byte 0x00)\n"},
        {"1078 analyze\nbad", '\x01',
         "dravontile-cli: run: standard input, byte 17: not a step (byte 0x01)\n"},
        {"34\tanalyze ", '-',
         "dravontile-cli: run: standard input, byte 12: not a step (byte 0x2D)\n"},
        {"34 analyze\r\n", '\xE9',
         "dravontile-cli: run: standard input, byte 13: not a step (byte 0xE9)\n"},
        // A word that outgrows every step is refused when it does.
        {"34 analyze 1", '7',
         "dravontile-cli: run: standard input, byte 12: unknown step '1" + std::string(63, '7') +
             "...' (expected a "
             "rubric number 1 to 135, a rubric id 1076 to 1210 or 'analyze')\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::ostringstream out;
        std::ostringstream err;
        std::string outBeforeTheRest;
        // The callback copies the output at the moment a byte beyond the text is first asked for.
        // It captures by reference, so the strings and streams are declared before the buffer.
        EndlessInput input(
            c.text, [&] { outBeforeTheRest = out.str(); }, c.after);
        std::istream in(&input);
        const std::vector<std::string_view> args = {"run", "-"};
        EXPECT_EQ(RunCommandLine(args, in, out, err), 2);
        // Equal here means the analysis was already written before that read; the next check shows
        // the failure neither removed nor added output.
        EXPECT_EQ(outBeforeTheRest, brown);
        EXPECT_EQ(out.str(), brown);
        EXPECT_EQ(err.str(), c.err);
        // The overlong word needs 63 endless bytes for its quoted part and one more to show that
        // it goes on.
        EXPECT_LE(input.EndlessBytesRead(), 64u);
    }
}

} // namespace
} // namespace dravontile
