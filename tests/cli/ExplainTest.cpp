/*
 * Checks what `explain` reports about a sequence of rubric clicks, as JSON and as a text chart.
 * Tables of worked cases hold the expected selection, report, ranking and tie at the cut, and the
 * JSON test rebuilds labels and rubric numbers from the catalogues before comparing. Two full JSON
 * lines and a set of expected chart files then fix the exact text. Last, seeded random clicks go
 * to both `run` and `explain`, with the output of `run` serving as the reference for the chart.
 */
#include "CliRun.h"
#include "ExpectedText.h"
#include "NamedCase.h"

#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace dravontile {
namespace {

using nlohmann::json;

// Puts the steps behind the command and its flag. The head is taken by value, so appending to it
// leaves the caller's list alone.
std::vector<std::string> Command(std::vector<std::string> head,
                                 const std::vector<std::string>& steps) {
    head.insert(head.end(), steps.begin(), steps.end());
    return head;
}

// The gap between neighbouring doubles from 1 up to 2. Adding it to 1.66 therefore gives the very
// next double, printed as 1.6600000000000001.
constexpr double kUlp = 0x1p-52;

// A rubric as the JSON names it: {rubric_id, number}, the number from the
// knowledge base's catalogue.
json RubricNames(RubricId id) {
    // The lookup result is dereferenced unchecked, so the id must be one that the catalogue holds.
    // For example, 1117 gives number 2.
    return {{"rubric_id", id}, {"number", FindRubric(id)->number}};
}

json Selection(const std::vector<RubricId>& ids) {
    // An explicit array, because a default json is null and would not equal the [] reported for an
    // empty selection.
    json selection = json::array();
    for (const RubricId id : ids)
        selection.push_back(RubricNames(id));
    return selection;
}

// One grade entry that adds to a score, not one rubric: a rubric that lists a remedy twice yields
// two of these.
struct Contribution {
    RubricId rubric;
    double weight;
};

// One charted remedy. In every expected row the score is weightsSum plus residue, as in
// 1.6600000000000001 = 1.66 + 2^-52.
struct Row {
    int rank;
    RemedyIndex index;
    double score;
    std::vector<Contribution> rubrics;
    // Distinct rubrics among the contributions: entry 247 has three contributions, two of them
    // from rubric 1090, and so covers 2.
    int covered;
    double weightsSum;
    // What earlier ticks and unticks left in the score by rounding, beyond the weights of the
    // rubrics still ticked.
    double residue;
};

// The tie at the fifth place of the ranking: its score, how many of the first five have that
// score, and how many in the whole ranking do. For "Chronic" ranks 3 to 13 hold 1.66, so tied is
// 11, but only ranks 3, 4 and 5 are shown.
struct Cut {
    double score;
    int shown;
    int tied;
};

struct JsonCase : test::NamedCase {
    std::vector<std::string> steps;
    std::string input; // standard input for the step "-"
    // The rubrics still ticked at the end, in ascending id order and not in click order: the steps
    // 1091, 1090, 1078 give 1078, 1090, 1091.
    std::vector<RubricId> selection;
    double selectionCount;
    // The five report lines, or none for the request to select a symptom.
    std::vector<RemedyIndex> report;
    // Remedies with a score of zero are not charted, so this can be shorter than the report, and
    // even empty while the report names five. It can also hold a residue row while nothing is
    // ticked.
    std::vector<Row> ranking;
    // Empty exactly when the report is empty, since there is then no fifth line to cut at.
    std::optional<Cut> cut;
};

// "1. Chronic" alone: 199 and 275 at 2.0, then eleven remedies at 1.66 of
// which the ranking sort puts 175, 44 and 172 into the report.
const std::vector<Row> kChronic = {
    {1, 199, 2.0, {{1116, 2.0}}, 1, 2.0, 0},    {2, 275, 2.0, {{1116, 2.0}}, 1, 2.0, 0},
    {3, 175, 1.66, {{1116, 1.66}}, 1, 1.66, 0}, {4, 44, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
    {5, 172, 1.66, {{1116, 1.66}}, 1, 1.66, 0}, {6, 160, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
    {7, 24, 1.66, {{1116, 1.66}}, 1, 1.66, 0},  {8, 41, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
    {9, 227, 1.66, {{1116, 1.66}}, 1, 1.66, 0}, {10, 16, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
    {11, 58, 1.66, {{1116, 1.66}}, 1, 1.66, 0}, {12, 12, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
    {13, 65, 1.66, {{1116, 1.66}}, 1, 1.66, 0},
};

// "7. Stains brown" (109 at 1.66) and "102. Anal itching" (109 at 1.33)
// ticked and unticked leave 109 at 2^-52 with no rubric behind it.
const Row kResidueOf109 = {2, 109, kUlp, {}, 0, 0.0, kUlp};

// The rows copy kChronic and kResidueOf109, which are initialised in order of definition, so both
// must stay above this table. In the case read from standard input the second 1078 unticks the
// first; one weight added and taken off again cancels exactly, so the result equals that of 1116
// alone.
const JsonCase kJsonCases[] = {
    {"Chronic", {"1116"}, "", {1116}, 1, {199, 275, 175, 44, 172}, kChronic, Cut{1.66, 3, 11}},
    {"ChronicFromInputAfterBrownOnAndOff",
     {"-"},
     "1078 analyze\n1078 1116 analyze\n",
     {1116},
     1,
     {199, 275, 175, 44, 172},
     kChronic,
     Cut{1.66, 3, 11}},
    {"BrownHasNoTieAtTheCut",
     {"1078"},
     "",
     {1078},
     1,
     {199, 177, 247, 41, 43},
     {{1, 199, 2.0, {{1078, 2.0}}, 1, 2.0, 0},
      {2, 177, 2.0, {{1078, 2.0}}, 1, 2.0, 0},
      {3, 247, 1.66, {{1078, 1.66}}, 1, 1.66, 0},
      {4, 41, 1.66, {{1078, 1.66}}, 1, 1.66, 0},
      {5, 43, 1.33, {{1078, 1.33}}, 1, 1.33, 0},
      {6, 276, 1.0, {{1078, 1.0}}, 1, 1.0, 0}},
     Cut{1.33, 1, 1}},
    {"ResidueRanks109Second",
     {"1119", "1115", "1119", "1115", "1117"},
     "",
     {1117},
     1,
     {170, 109, 3, 4, 2},
     {{1, 170, 1.66, {{1117, 1.66}}, 1, 1.66, 0}, kResidueOf109},
     Cut{0, 3, 273}},
    {"ResidueUntickedInTheOtherOrder",
     {"1119", "1115", "1115", "1119", "1117", "analyze"},
     "",
     {1117},
     1,
     {170, 109, 3, 4, 2},
     {{1, 170, 1.66, {{1117, 1.66}}, 1, 1.66, 0}, kResidueOf109},
     Cut{0, 3, 273}},
    {"ResidueWithNothingTicked",
     {"1119", "1115", "1119", "1115"},
     "",
     {},
     0,
     {},
     {{1, 109, kUlp, {}, 0, 0.0, kUlp}},
     std::nullopt},
    {"NothingTicked", {"analyze"}, "", {}, 0, {}, {}, std::nullopt},
    {"OnlyRubricsThatGradeNoRemedy",
     {"1083", "1118"},
     "",
     {1083, 1118},
     2,
     {138, 1, 2, 3, 4},
     {},
     Cut{0, 5, 275}},
    // "33. Black" names 247 twice: both entries count, once as a rubric.
    // "55. Fetid, polyps" names 125, which entry 225 reads too.
    {"TwiceListedEntryAndSecondListing",
     {"1091", "1090", "1078"},
     "",
     {1078, 1090, 1091},
     3,
     {247, 199, 177, 41, 125},
     {{1,
       247,
       4.9799999999999995,
       {{1078, 1.66}, {1090, 1.66}, {1090, 1.66}},
       2,
       4.9799999999999995,
       0},
      {2, 199, 2.0, {{1078, 2.0}}, 1, 2.0, 0},
      {3, 177, 2.0, {{1078, 2.0}}, 1, 2.0, 0},
      {4, 41, 1.66, {{1078, 1.66}}, 1, 1.66, 0},
      {5, 125, 1.66, {{1091, 1.66}}, 1, 1.66, 0},
      {6, 225, 1.66, {{1091, 1.66}}, 1, 1.66, 0},
      {7, 43, 1.33, {{1078, 1.33}}, 1, 1.33, 0},
      {8, 40, 1.33, {{1090, 1.33}}, 1, 1.33, 0},
      {9, 14, 1.33, {{1090, 1.33}}, 1, 1.33, 0},
      {10, 122, 1.0, {{1090, 1.0}}, 1, 1.0, 0},
      {11, 276, 1.0, {{1078, 1.0}}, 1, 1.0, 0}},
     Cut{1.66, 2, 3}},
    // "68. Soreness" (109 at 1.33) on, "7. Stains brown" (109 at 1.66) on,
    // 68 off: 109 holds 1.66 + 2^-52 and ranks above Kali Iodatum's 1.66.
    {"ResidueOnTopOfAScore",
     {"1117", "1146", "1119", "1146"},
     "",
     {1117, 1119},
     2,
     {109, 170, 3, 4, 2},
     {{1, 109, 1.6600000000000001, {{1119, 1.66}}, 1, 1.66, kUlp},
      {2, 170, 1.66, {{1117, 1.66}}, 1, 1.66, 0}},
     Cut{0, 3, 273}},
};

class ExplainJsonTest : public testing::TestWithParam<JsonCase> {};

TEST_P(ExplainJsonTest, ChartsTheRankingBehindTheReport) {
    const JsonCase& c = GetParam();
    const std::string out = CliOutput(Command({"explain", "--json"}, c.steps), c.input);
    // Parsing skips white space and would accept output spread over several lines. One newline in
    // total, placed right after the closing brace, proves it is a single line.
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    ASSERT_TRUE(out.ends_with("}\n"));
    const json explained = json::parse(out);

    EXPECT_EQ(explained["selection"], Selection(c.selection));
    EXPECT_EQ(explained["selection_count"].get<double>(), c.selectionCount);
    EXPECT_EQ(explained["selection_missing"], c.report.empty());
    // The expected box text is the request to select a symptom, or the labels joined by CRLF with
    // none after the last.
    std::string box = c.report.empty() ? "You must select at least one symptom" : "";
    for (std::size_t line = 0; line < c.report.size(); ++line)
        box += (line > 0 ? "\r\n" : "") + std::string(FindRemedy(c.report[line])->label);
    EXPECT_EQ(explained["box_text"], box);

    const json& ranking = explained["ranking"];
    // Stops the test here on a size mismatch, as the loop below would otherwise index past the end
    // of the parsed array.
    ASSERT_EQ(ranking.size(), c.ranking.size()) << ranking.dump();
    for (std::size_t i = 0; i < c.ranking.size(); ++i) {
        const Row& row = c.ranking[i];
        const json& entry = ranking[i];
        SCOPED_TRACE("rank " + std::to_string(row.rank));
        EXPECT_EQ(entry["rank"], row.rank);
        EXPECT_EQ(entry["index"], row.index);
        EXPECT_EQ(entry["label"], FindRemedy(row.index)->label);
        // Exact equality on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last place and
        // would take 1.66 for 1.6600000000000001, hiding the residue these cases are about.
        EXPECT_EQ(entry["score"].get<double>(), row.score);
        // Again an explicit array, so that a row with only a residue expects [] and not null.
        json rubrics = json::array();
        for (const Contribution& rubric : row.rubrics) {
            json named = RubricNames(rubric.rubric);
            named["weight"] = rubric.weight;
            rubrics.push_back(named);
        }
        EXPECT_EQ(entry["rubrics"], rubrics);
        EXPECT_EQ(entry["covered"], row.covered);
        EXPECT_EQ(entry["weights_sum"].get<double>(), row.weightsSum);
        EXPECT_EQ(entry["residue"].get<double>(), row.residue);
    }

    if (c.cut) {
        EXPECT_EQ(explained["cut"]["score"].get<double>(), c.cut->score);
        EXPECT_EQ(explained["cut"]["shown"], c.cut->shown);
        EXPECT_EQ(explained["cut"]["tied"], c.cut->tied);
    } else {
        EXPECT_TRUE(explained["cut"].is_null());
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ExplainJsonTest, testing::ValuesIn(kJsonCases),
                         test::CaseName<JsonCase>);

// Key order, number forms and escapes, written out once in full.
TEST(ExplainJson, IsOneLineInTheOrderOfItsFields) {
    // Comparing parsed objects ignores key order, and 1 equals 1.0 there, so only the raw text can
    // check these. Inside the raw literals \t and \r\n are the escapes as JSON spells them; the
    // real line end is the separate "\n".
    EXPECT_EQ(
        CliOutput({"explain", "--json", "1119", "1115", "1119", "1115", "1117"}),
        R"({"selection":[{"rubric_id":1117,"number":2}],"selection_count":1,"selection_missing":false,)"
        R"("box_text":"[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t\r\n)"
        R"([Carboneum Vegetabilis 12X, 12C,  30C]\r\n)"
        R"([Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\r\n)"
        R"([Antimonium Crud 6C, 12X, 12C, 30X, 30C]\r\n)"
        R"([Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]",)"
        R"("ranking":[{"rank":1,"index":170,"label":"[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t",)"
        R"("score":1.66,"rubrics":[{"rubric_id":1117,"number":2,"weight":1.66}],"covered":1,)"
        R"("weights_sum":1.66,"residue":0},)"
        R"({"rank":2,"index":109,"label":"[Carboneum Vegetabilis 12X, 12C,  30C]",)"
        R"("score":2.220446049250313e-16,"rubrics":[],"covered":0,"weights_sum":0,)"
        R"("residue":2.220446049250313e-16}],"cut":{"score":0,"shown":3,"tied":273}})"
        "\n");
    EXPECT_EQ(CliOutput({"explain", "--json", "analyze"}),
              R"({"selection":[],"selection_count":0,"selection_missing":true,)"
              R"("box_text":"You must select at least one symptom","ranking":[],"cut":null})"
              "\n");
}

// The charts are the files expected/<case>.txt.
struct ChartCase : test::NamedCase {
    std::vector<std::string> steps;
};

const ChartCase kChartCases[] = {
    {"Chronic", {"1116"}},
    {"BrownHasNoTieSentence", {"1078"}},
    {"ResidueRanks109Second", {"1119", "1115", "1119", "1115", "1117"}},
    {"NothingTicked", {"analyze"}},
    {"TwiceListedEntryAndSecondListing", {"1091", "1090", "1078"}},
    // Twelve rubric columns do not fit beside the rest in 100 columns: the
    // last six follow in a second group. Columns go by rubric number; the
    // tab inside entry 105's label opens to the next multiple of eight.
    {"WideTableWrapsIntoGroups",
     {"1147", "1194", "1117", "1119", "1120", "1124", "1123", "1092", "1098", "1108", "1094",
      "1091"}},
};

class ExplainChartTest : public testing::TestWithParam<ChartCase> {};

TEST_P(ExplainChartTest, ShowsReportTableTieAndResidues) {
    const ChartCase& c = GetParam();
    // The case name is also the file name, so renaming a case means renaming its file. The folder
    // macro must be a string literal, since it is joined to "/" by literal concatenation.
    test::ExpectSameAsFile(DRAVONTILE_EXPECTED_DIR "/" + std::string(c.name) + ".txt",
                           CliOutput(Command({"explain"}, c.steps)));
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ExplainChartTest, testing::ValuesIn(kChartCases),
                         test::CaseName<ChartCase>);

// Random click sequences, with many clicks on rubrics already clicked so
// that unticks leave residues: explain must chart exactly what run ranks.
TEST(ExplainAgreesWithRun, OnSeededRandomSequences) {
    // A fixed seed makes a failing sequence repeatable. The distributions may map it differently
    // in another standard library.
    std::mt19937 random(20240611);
    for (int sequence = 0; sequence < 300; ++sequence) {
        std::vector<std::string> steps;
        // Clicks per rubric. The map keeps ids ascending, which is the order the selection is
        // reported in.
        std::map<RubricId, int> clicks;
        const int length = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < length; ++i) {
            // Of the ten values, 0 gives an analyze step, 1 to 4 click a known rubric again, and 5
            // to 9 click one drawn from the whole range.
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind == 0) {
                steps.emplace_back("analyze");
                continue;
            }
            RubricId id =
                std::uniform_int_distribution<RubricId>(kFirstRubricId, kLastRubricId)(random);
            // With no clicks yet the freshly drawn id stands; the check also keeps size() - 1 from
            // wrapping round at zero.
            if (kind <= 4 && !clicks.empty()) {
                auto known = clicks.begin();
                std::advance(known, std::uniform_int_distribution<std::size_t>(0, clicks.size() -
                                                                                      1)(random));
                id = known->first;
            }
            ++clicks[id];
            steps.push_back(std::to_string(id));
        }
        SCOPED_TRACE("sequence " + std::to_string(sequence));

        std::vector<std::string> runSteps = steps;
        runSteps.emplace_back("analyze");
        const std::string runOut = CliOutput(Command({"run", "--json"}, runSteps));
        // Keeps only the last line, as earlier analyze steps can print lines too. The search
        // starts before the final newline: in "A\nB\n" it finds index 1 and yields "B\n". With a
        // single line it finds nothing, and npos + 1 wraps to 0, the start.
        const json run = json::parse(runOut.substr(runOut.rfind('\n', runOut.size() - 2) + 1));
        const json explained = json::parse(CliOutput(Command({"explain", "--json"}, steps)));

        std::vector<RubricId> ticked;
        // Each click toggles, so an odd count means ticked: three clicks leave a rubric on, two
        // leave it off.
        for (const auto& [id, count] : clicks)
            if (count % 2 == 1)
                ticked.push_back(id);
        EXPECT_EQ(explained["selection"], Selection(ticked));
        EXPECT_EQ(run["selection"], Selection(ticked));
        EXPECT_EQ(explained["selection_count"], run["selection_count"]);
        EXPECT_EQ(explained["selection_missing"], run["selection_missing"]);
        EXPECT_EQ(explained["box_text"], run["box_text"]);

        const json& ranking = run["ranking"];
        std::set<int> charted;
        for (const json& entry : explained["ranking"]) {
            const int rank = entry["rank"].get<int>();
            // Guards the lookup below, where rank 1 is element 0.
            ASSERT_TRUE(rank >= 1 && rank <= 277);
            const json& ranked = ranking[static_cast<std::size_t>(rank - 1)];
            EXPECT_EQ(entry["index"], ranked["index"]);
            EXPECT_EQ(entry["label"], ranked["label"]);
            EXPECT_EQ(entry["score"].get<double>(), ranked["score"].get<double>());
            // The set's last element is the highest rank so far, so ranks must strictly rise. Gaps
            // are allowed.
            EXPECT_TRUE(charted.empty() || rank > *charted.rbegin()) << "ranking order";
            charted.insert(rank);
        }
        // The converse of the loop above: no remedy that has a label and a score other than zero
        // may be missing from the chart. The comparison with zero is exact, so a bare residue of
        // 2^-52 counts.
        for (std::size_t p = 0; p < ranking.size(); ++p) {
            const double score = ranking[p]["score"].get<double>();
            if (score != 0.0 && ranking[p]["label"] != "") {
                EXPECT_TRUE(charted.contains(static_cast<int>(p) + 1)) << "rank " << p + 1;
            }
        }

        if (run["selection_missing"].get<bool>()) {
            EXPECT_TRUE(explained["cut"].is_null());
            continue;
        }
        // The fifth place. The tie is counted afresh from the ranking of `run`, so the expected
        // numbers do not depend on `explain`.
        const double cut = ranking[4]["score"].get<double>();
        int shown = 0;
        int tied = 0;
        for (std::size_t p = 0; p < ranking.size(); ++p) {
            // Exact again: 1.66 and 1.66 + 2^-52 are different scores, not a tie.
            if (ranking[p]["score"].get<double>() == cut) {
                ++tied;
                shown += p < 5 ? 1 : 0;
            }
        }
        EXPECT_EQ(explained["cut"]["score"].get<double>(), cut);
        EXPECT_EQ(explained["cut"]["shown"], shown);
        EXPECT_EQ(explained["cut"]["tied"], tied);
    }
}

} // namespace
} // namespace dravontile
