/*
 * Checks the chart that "explain" gives for a click sequence: as JSON field by field and once as
 * full text, as a text chart character by character, and against "run" on random sequences. Tables
 * of worked cases feed the parameterised tests; Command joins the command with a case's steps, and
 * RunCli runs the result in process and returns standard output. Scores are running sums of
 * doubles, so the order of clicks counts: unticking can leave a tiny residue that still ranks
 * above 0.
 */
#include "cli/CommandLine.h"

#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace dravontile {
namespace {

using nlohmann::json;

// For runs that must succeed: a nonzero status or any text on standard error fails the calling
// test. EXPECT is used because GoogleTest's ASSERT macros work only in functions returning void,
// so the output is returned even after a failure.
std::string RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(views, in, out, err);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// Puts the steps after the command and its options, the order the command line requires. head is
// taken by value so that it can be extended and returned.
std::vector<std::string> Command(std::vector<std::string> head,
                                 const std::vector<std::string>& steps) {
    head.insert(head.end(), steps.begin(), steps.end());
    return head;
}

// 2^-52 is the gap between neighbouring doubles from 1 to 2, printed as 2.220446049250313e-16. The
// sum 1.66 + 1.33 lies above 2, where the gap is twice as wide, and rounds up by 2^-52. Taking
// both weights off again is exact and leaves that 2^-52 behind.
constexpr double kUlp = 0x1p-52;

// One listing of a remedy in a ticked rubric. A rubric that lists the remedy twice gives two of
// these with the same id.
struct Contribution {
    RubricId rubric;
    double weight;
};

// One charted remedy. weightsSum adds up the weights in rubrics, residue is what score holds
// beyond that sum, and covered counts distinct rubrics: three contributions from 1078, 1090 and
// 1090 again give covered 2.
struct Row {
    int rank;
    RemedyIndex index;
    double score;
    std::vector<Contribution> rubrics;
    int covered;
    double weightsSum;
    double residue;
};

// The tie at the fifth place, where the report ends. score is the fifth score, tied counts the
// remedies that have it, and shown counts those of them inside the first five. For "Chronic" ranks
// 3 to 13 hold 1.66, so tied is 11 and shown is 3.
struct Cut {
    double score;
    int shown;
    int tied;
};

// steps are clicks in order, while selection is what stays ticked after them, in ascending id
// order. An empty report also means that selection_missing is expected to be true.
struct JsonCase {
    const char* name;
    std::vector<std::string> steps;
    std::string input; // standard input for the step "-"
    std::vector<RubricId> selection;
    double selectionCount;
    // The five report lines, or none for the request to select a symptom.
    std::vector<RemedyIndex> report;
    // Just the charted rows, not the whole ranking: a remedy at score 0 can fill the report
    // without a row here.
    std::vector<Row> ranking;
    // Empty when nothing is ticked, since there is then no report to cut; the JSON value is null.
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

// A closing "analyze" is optional, as "explain" charts the state after the last step. Ticking and
// unticking 1078 leaves no trace because x - x is exactly 0, so the second case repeats the rows
// of the first. With residues, 170 and 109 have scores and the other 273 of the 275 remedies tie
// at 0; the report fills up with 3, 4, 2, the order of the ranking sort and not of the index. A
// residue is charted even with nothing ticked, although report and cut are then empty.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// JsonCase. Without it, a failure would dump the raw bytes of the struct.
void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplainJsonTest : public testing::TestWithParam<JsonCase> {};

// Rebuilds each expected field from the case and compares numbers with ==, since a tolerance would
// hide a residue of 2^-52.
TEST_P(ExplainJsonTest, ChartsTheRankingBehindTheReport) {
    const JsonCase& c = GetParam();
    const std::string out = RunCli(Command({"explain", "--json"}, c.steps), c.input);
    // One newline, and that at the end, means one line of JSON even when the steps hold several
    // "analyze".
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    ASSERT_TRUE(out.ends_with("}\n"));
    const json explained = json::parse(out);

    // Compares as arrays, so order counts: clicks 1091, 1090, 1078 must come back as 1078, 1090,
    // 1091.
    EXPECT_EQ(explained["selection"], json(c.selection));
    EXPECT_EQ(explained["selection_count"].get<double>(), c.selectionCount);
    EXPECT_EQ(explained["selection_missing"], c.report.empty());
    std::string box = c.report.empty() ? "You must select at least one symptom" : "";
    // The box text joins the labels with \r\n between lines and none after the last. Labels come
    // straight from the catalogue, trailing tabs included. FindRemedy's result is dereferenced
    // unchecked, so a case may name only indexes the catalogue holds.
    for (std::size_t line = 0; line < c.report.size(); ++line)
        box += (line > 0 ? "\r\n" : "") + std::string(FindRemedy(c.report[line])->label);
    EXPECT_EQ(explained["box_text"], box);

    const json& ranking = explained["ranking"];
    // Must stop the test on a mismatch, because the loop below indexes ranking by the expected
    // size. The dump in the message shows which rows came out.
    ASSERT_EQ(ranking.size(), c.ranking.size()) << ranking.dump();
    for (std::size_t i = 0; i < c.ranking.size(); ++i) {
        const Row& row = c.ranking[i];
        const json& entry = ranking[i];
        SCOPED_TRACE("rank " + std::to_string(row.rank));
        EXPECT_EQ(entry["rank"], row.rank);
        EXPECT_EQ(entry["index"], row.index);
        EXPECT_EQ(entry["label"], FindRemedy(row.index)->label);
        EXPECT_EQ(entry["score"].get<double>(), row.score);
        // Starts as an array, not as a default json value, which would be null: a residue row has
        // no rubrics and must compare equal to [].
        json rubrics = json::array();
        for (const Contribution& rubric : row.rubrics)
            rubrics.push_back({{"rubric_id", rubric.rubric}, {"weight", rubric.weight}});
        EXPECT_EQ(entry["rubrics"], rubrics);
        EXPECT_EQ(entry["covered"], row.covered);
        EXPECT_EQ(entry["weights_sum"].get<double>(), row.weightsSum);
        EXPECT_EQ(entry["residue"].get<double>(), row.residue);
    }

    // A case without a cut expects an explicit null, not an object with zeros.
    if (c.cut) {
        EXPECT_EQ(explained["cut"]["score"].get<double>(), c.cut->score);
        EXPECT_EQ(explained["cut"]["shown"], c.cut->shown);
        EXPECT_EQ(explained["cut"]["tied"], c.cut->tied);
    } else {
        EXPECT_TRUE(explained["cut"].is_null());
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ExplainJsonTest, testing::ValuesIn(kJsonCases),
                         [](const testing::TestParamInfo<JsonCase>& param) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique in the table.
                             return std::string(param.param.name);
                         });

// Key order, number forms and escapes, written out once in full.
TEST(ExplainJson, IsOneLineInTheOrderOfItsFields) {
    // In the raw strings \t, \r and \n are the two-character JSON escapes; the ordinary "\n" at
    // the end is the real newline closing the line. Whole numbers appear without a decimal point,
    // such as "residue":0.
    EXPECT_EQ(
        RunCli({"explain", "--json", "1119", "1115", "1119", "1115", "1117"}),
        R"({"selection":[1117],"selection_count":1,"selection_missing":false,)"
        R"("box_text":"[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t\r\n)"
        R"([Carboneum Vegetabilis 12X, 12C,  30C]\r\n)"
        R"([Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\r\n)"
        R"([Antimonium Crud 6C, 12X, 12C, 30X, 30C]\r\n)"
        R"([Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]",)"
        R"("ranking":[{"rank":1,"index":170,"label":"[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t",)"
        R"("score":1.66,"rubrics":[{"rubric_id":1117,"weight":1.66}],"covered":1,)"
        R"("weights_sum":1.66,"residue":0},)"
        R"({"rank":2,"index":109,"label":"[Carboneum Vegetabilis 12X, 12C,  30C]",)"
        R"("score":2.220446049250313e-16,"rubrics":[],"covered":0,"weights_sum":0,)"
        R"("residue":2.220446049250313e-16}],"cut":{"score":0,"shown":3,"tied":273}})"
        "\n");
    // With nothing ticked the keys stay the same and in the same order; the ranking is an empty
    // array and cut is null.
    EXPECT_EQ(RunCli({"explain", "--json", "analyze"}),
              R"({"selection":[],"selection_count":0,"selection_missing":true,)"
              R"("box_text":"You must select at least one symptom","ranking":[],"cut":null})"
              "\n");
}

struct ChartCase {
    const char* name;
    std::vector<std::string> steps;
    std::string chart;
};

// A chart is the report, a blank line, the table, then a sentence on the tie and one on residues
// where they apply. Report lines keep a label's trailing tab, table rows drop it, and empty cells
// at the end of a row leave no trailing blanks. A fifth place held by one remedy gets no tie
// sentence. Fourteen tied remedies are still named one by one, but of 273 at score 0 the 270 left
// out are just counted. Later groups of a wide table repeat rank and remedy, not score and
// covered.
const ChartCase kChartCases[] = {
    {"Chronic",
     {"1116"},
     "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\n"
     "[Cinnamomum Zeylan 2X, 3C, 6X, 6C, 9X, 9C, 12X]\n"
     "[Lachesis  12C, 30X, 30C, 200X, 200C]\t\n"
     "[Sulphur  12X, 12C, 30X, 30C, 200C, 1M]\n"
     "[Kali Muriaticum    6X, 6C, 12X, 12C]\t\n"
     "\n"
     "rank  remedy                                           score  covered     1\n"
     "   1  [Nitricum Acidum 12X, 12C, 30X, 30C]                 2        1     2\n"
     "   2  [Cinnamomum Zeylan 2X, 3C, 6X, 6C, 9X, 9C, 12X]      2        1     2\n"
     "   3  [Lachesis  12C, 30X, 30C, 200X, 200C]             1.66        1  1.66\n"
     "   4  [Sulphur  12X, 12C, 30X, 30C, 200C, 1M]           1.66        1  1.66\n"
     "   5  [Kali Muriaticum    6X, 6C, 12X, 12C]             1.66        1  1.66\n"
     "   6  [Kreosotum 6C, 9C, 12X, 12C, 30X, 30C]            1.66        1  1.66\n"
     "   7  [Graphites 6C, 9C, 12C, 30X, 30C, 200C]           1.66        1  1.66\n"
     "   8  [Silicea      12X, 12C, 30X, 30C, 200C]           1.66        1  1.66\n"
     "   9  [Ratanhia 6C, 9C, 12X, 12C, 30X, 30C]             1.66        1  1.66\n"
     "  10  [Caclarea Carb  6C, 12X, 12C, 30X, 30C]           1.66        1  1.66\n"
     "  11  [Alumina               30C, 200X, 200C]           1.66        1  1.66\n"
     "  12  [Borax  6C, 9X, 9C, 12X, 12C, 30X, 30C]           1.66        1  1.66\n"
     "  13  [Aesculus Hippocastanum 3C, 6X, 6C,12X]           1.66        1  1.66\n"
     "\n"
     "5th place, score 1.66, shared by 11 remedies; the report shows 3 of them:\n"
     "[Lachesis  12C, 30X, 30C, 200X, 200C], [Sulphur  12X, 12C, 30X, 30C, 200C, 1M],\n"
     "[Kali Muriaticum    6X, 6C, 12X, 12C]; not shown: [Kreosotum 6C, 9C, 12X, 12C, 30X, 30C],\n"
     "[Graphites 6C, 9C, 12C, 30X, 30C, 200C], [Silicea      12X, 12C, 30X, 30C, 200C],\n"
     "[Ratanhia 6C, 9C, 12X, 12C, 30X, 30C], [Caclarea Carb  6C, 12X, 12C, 30X, 30C],\n"
     "[Alumina               30C, 200X, 200C], [Borax  6C, 9X, 9C, 12X, 12C, 30X, 30C],\n"
     "[Aesculus Hippocastanum 3C, 6X, 6C,12X].\n"},
    {"BrownHasNoTieSentence",
     {"1078"},
     "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\n"
     "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\n"
     "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\n"
     "[Silicea      12X, 12C, 30X, 30C, 200C]\n"
     "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]\n"
     "\n"
     "rank  remedy                                   score  covered    34\n"
     "   1  [Nitricum Acidum 12X, 12C, 30X, 30C]         2        1     2\n"
     "   2  [Lilium Tigrinum  12X, 12C, 30X, 30C]        2        1     2\n"
     "   3  [Secale Cor 12X, 12C, 30X, 30C, 200C]     1.66        1  1.66\n"
     "   4  [Silicea      12X, 12C, 30X, 30C, 200C]   1.66        1  1.66\n"
     "   5  [Sepia    9C, 12X, 12C, 30X, 30C, 200C]   1.33        1  1.33\n"
     "   6  [Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]       1        1     1\n"},
    {"ResidueRanks109Second",
     {"1119", "1115", "1119", "1115", "1117"},
     "[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t\n"
     "[Carboneum Vegetabilis 12X, 12C,  30C]\n"
     "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\n"
     "[Antimonium Crud 6C, 12X, 12C, 30X, 30C]\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]\n"
     "\n"
     "rank  remedy                                                  score  covered     2\n"
     "   1  [Kali Iodatum 6C, 12X, 12C, 30X, 30C]                    1.66        1  1.66\n"
     "   2  [Carboneum Vegetabilis 12X, 12C,  30C]  2.220446049250313e-16        0\n"
     "\n"
     "5th place, score 0, shared by 273 remedies; the report shows 3 of them:\n"
     "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C], [Antimonium Crud 6C, 12X, 12C, 30X, 30C],\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]; not shown: the other 270 remedies with score 0.\n"
     "\n"
     "Residue at rank 2, [Carboneum Vegetabilis 12X, 12C,  30C]: 2.220446049250313e-16 (1 x "
     "2^-52)\n"},
    {"NothingTicked",
     {"analyze"},
     "You must select at least one symptom\n"
     "\n"
     "No remedy has a score and no ticked rubric lists one.\n"},
    {"TwiceListedEntryAndSecondListing",
     {"1091", "1090", "1078"},
     "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\n"
     "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\n"
     "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\n"
     "[Silicea      12X, 12C, 30X, 30C, 200C]\n"
     "[Conium Maculatum  12X, 12C, 30X, 30C]\t\n"
     "\n"
     "rank  remedy                                                score  covered         33    34  "
     "  55\n"
     "   1  [Secale Cor 12X, 12C, 30X, 30C, 200C]    4.9799999999999995        2  1.66+1.66  1.66\n"
     "   2  [Nitricum Acidum 12X, 12C, 30X, 30C]                      2        1                2\n"
     "   3  [Lilium Tigrinum  12X, 12C, 30X, 30C]                     2        1                2\n"
     "   4  [Silicea      12X, 12C, 30X, 30C, 200C]                1.66        1             1.66\n"
     "   5  [Conium Maculatum  12X, 12C, 30X, 30C]                 1.66        1                   "
     "1.66\n"
     "   6  [Conium Maculatum 12C, 30X, 30C, 100C]                 1.66        1                   "
     "1.66\n"
     "   7  [Sepia    9C, 12X, 12C, 30X, 30C, 200C]                1.33        1             1.33\n"
     "   8  [Rhus Tox   6C, 9C, 12X, 12C, 30X, 30C]                1.33        1       1.33\n"
     "   9  [China Off  6X, 6C, 12X, 12C, 30X, 30C]                1.33        1       1.33\n"
     "  10  [Crocus Sativa 6C, 12X, 12C, 30X, 30C]                    1        1          1\n"
     "  11  [Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]                    1        1                1\n"
     "\n"
     "5th place, score 1.66, shared by 3 remedies; the report shows 2 of them:\n"
     "[Silicea      12X, 12C, 30X, 30C, 200C], [Conium Maculatum  12X, 12C, 30X, 30C]; not shown:\n"
     "[Conium Maculatum 12C, 30X, 30C, 100C].\n"},
    // Twelve rubric columns do not fit beside the rest in 100 columns: the
    // last six follow in a second group. Columns go by rubric number; the
    // tab inside entry 105's label opens to the next multiple of eight.
    {"WideTableWrapsIntoGroups",
     {"1147", "1194", "1117", "1119", "1120", "1124", "1123", "1092", "1098", "1108", "1094",
      "1091"},
     "[Lycopodium    15C, 30X, 30C, 200C, 1M]\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]\n"
     "[Kali Sulphuricum   6X, 6C, 12X, 12C]\t\n"
     "[Kali Muriaticum    6X, 6C, 12X, 12C]\t\n"
     "[Lachesis  12C, 30X, 30C, 200X, 200C]\t\n"
     "\n"
     "rank  remedy                                     score  covered     2     7     8    11    "
     "12    37\n"
     "   1  [Lycopodium    15C, 30X, 30C, 200C, 1M]     3.32        2\n"
     "   2  [Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]   3.32        2\n"
     "   3  [Kali Sulphuricum   6X, 6C, 12X, 12C]       1.66        1\n"
     "   4  [Kali Muriaticum    6X, 6C, 12X, 12C]       1.66        1\n"
     "   5  [Lachesis  12C, 30X, 30C, 200X, 200C]       1.66        1              1.66\n"
     "   6  [Kali Iodatum 6C, 12X, 12C, 30X, 30C]       1.66        1  1.66\n"
     "   7  [Carboneum Animalis 6C, 12X, 12C, 30C]      1.66        1                          "
     "1.66\n"
     "   8  [Colocynthis         12X, 12C, 30X, 30C]    1.66        1\n"
     "   9  [Ammonium Carbonicum 8C, 12X, 12C, 30C]     1.66        1\n"
     "  10  [Thuja Occ  6C, 12X, 12C, 30X, 30C, 1M]     1.66        1\n"
     "  11  [Carboneum Vegetabilis 12X, 12C,  30C]      1.66        1        1.66\n"
     "  12  [Kreosotum 6C, 9C, 12X, 12C, 30X, 30C]      1.66        1\n"
     "  13  [Conium Maculatum 12C, 30X, 30C, 100C]      1.66        1\n"
     "  14  [Pulsatilla 4C, 6C, 12X, 12C, 30X, 30C]     1.66        1\n"
     "  15  [Conium Maculatum  12X, 12C, 30X, 30C]      1.66        1\n"
     "  16  [Natrum Phos  4C, 6X, 6C, 9C, 12X, 12C]     1.66        1                              "
     "  1.66\n"
     "  17  [Alumina               30C, 200X, 200C]     1.33        1\n"
     "  18  [Rhus Tox   6C, 9C, 12X, 12C, 30X, 30C]     1.33        1\n"
     "  19  [Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]      1.33        1                    1.33\n"
     "\n"
     "rank  remedy                                       38    50    52    55    70   119\n"
     "   1  [Lycopodium    15C, 30X, 30C, 200C, 1M]                            1.66  1.66\n"
     "   2  [Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]                          1.66  1.66\n"
     "   3  [Kali Sulphuricum   6X, 6C, 12X, 12C]                              1.66\n"
     "   4  [Kali Muriaticum    6X, 6C, 12X, 12C]      1.66\n"
     "   5  [Lachesis  12C, 30X, 30C, 200X, 200C]\n"
     "   6  [Kali Iodatum 6C, 12X, 12C, 30X, 30C]\n"
     "   7  [Carboneum Animalis 6C, 12X, 12C, 30C]\n"
     "   8  [Colocynthis         12X, 12C, 30X, 30C]                           1.66\n"
     "   9  [Ammonium Carbonicum 8C, 12X, 12C, 30C]          1.66\n"
     "  10  [Thuja Occ  6C, 12X, 12C, 30X, 30C, 1M]                            1.66\n"
     "  11  [Carboneum Vegetabilis 12X, 12C,  30C]\n"
     "  12  [Kreosotum 6C, 9C, 12X, 12C, 30X, 30C]                 1.66\n"
     "  13  [Conium Maculatum 12C, 30X, 30C, 100C]                       1.66\n"
     "  14  [Pulsatilla 4C, 6C, 12X, 12C, 30X, 30C]                            1.66\n"
     "  15  [Conium Maculatum  12X, 12C, 30X, 30C]                       1.66\n"
     "  16  [Natrum Phos  4C, 6X, 6C, 9C, 12X, 12C]\n"
     "  17  [Alumina               30C, 200X, 200C]                            1.33\n"
     "  18  [Rhus Tox   6C, 9C, 12X, 12C, 30X, 30C]                            1.33\n"
     "  19  [Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]\n"
     "\n"
     "5th place, score 1.66, shared by 14 remedies; the report shows 3 of them:\n"
     "[Kali Sulphuricum   6X, 6C, 12X, 12C], [Kali Muriaticum    6X, 6C, 12X, 12C],\n"
     "[Lachesis  12C, 30X, 30C, 200X, 200C]; not shown: [Kali Iodatum 6C, 12X, 12C, 30X, 30C],\n"
     "[Carboneum Animalis 6C, 12X, 12C, 30C], [Colocynthis         12X, 12C, 30X, 30C],\n"
     "[Ammonium Carbonicum 8C, 12X, 12C, 30C], [Thuja Occ  6C, 12X, 12C, 30X, 30C, 1M],\n"
     "[Carboneum Vegetabilis 12X, 12C,  30C], [Kreosotum 6C, 9C, 12X, 12C, 30X, 30C],\n"
     "[Conium Maculatum 12C, 30X, 30C, 100C], [Pulsatilla 4C, 6C, 12X, 12C, 30X, 30C],\n"
     "[Conium Maculatum  12X, 12C, 30X, 30C], [Natrum Phos  4C, 6X, 6C, 9C, 12X, 12C].\n"},
};

// Needed for this type too, as GoogleTest picks the overload by the parameter's type.
void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplainChartTest : public testing::TestWithParam<ChartCase> {};

TEST_P(ExplainChartTest, ShowsReportTableTieAndResidues) {
    const ChartCase& c = GetParam();
    // Compares the chart as one string, so column widths, line wrapping and blank lines are all
    // pinned; a longer label or another number form can shift the whole table.
    EXPECT_EQ(RunCli(Command({"explain"}, c.steps)), c.chart);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ExplainChartTest, testing::ValuesIn(kChartCases),
                         [](const testing::TestParamInfo<ChartCase>& param) {
                             return std::string(param.param.name);
                         });

// Random click sequences, with many clicks on rubrics already clicked so
// that unticks leave residues: explain must chart exactly what run ranks.
TEST(ExplainAgreesWithRun, OnSeededRandomSequences) {
    // The fixed seed repeats the same sequences on each run of a build. The standard leaves the
    // algorithm of uniform_int_distribution open, so another standard library may produce
    // different ones.
    std::mt19937 random(20240611);
    for (int sequence = 0; sequence < 300; ++sequence) {
        std::vector<std::string> steps;
        // Counts the clicks on each rubric, also on those unticked by now, so that a later step
        // can pick any of them again.
        std::map<RubricId, int> clicks;
        // At least one step, since "explain" rejects a command without steps.
        const int length = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < length; ++i) {
            // Of the ten values, 0 gives an "analyze", 1 to 4 repeat a rubric clicked before, and
            // 5 to 9 keep a fresh random one. Until a rubric has been clicked, 1 to 4 keep the
            // fresh one as well.
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind == 0) {
                steps.emplace_back("analyze");
                continue;
            }
            RubricId id =
                std::uniform_int_distribution<RubricId>(kFirstRubricId, kLastRubricId)(random);
            if (kind <= 4 && !clicks.empty()) {
                auto known = clicks.begin();
                // Picks evenly among the distinct rubrics clicked so far. The check for an empty
                // map above is essential: size() - 1 would wrap around to a huge number.
                std::advance(known, std::uniform_int_distribution<std::size_t>(0, clicks.size() -
                                                                                      1)(random));
                id = known->first;
            }
            ++clicks[id];
            steps.push_back(std::to_string(id));
        }
        SCOPED_TRACE("sequence " + std::to_string(sequence));

        std::vector<std::string> runSteps = steps;
        // "run" prints its ranking at an "analyze", so one is added to get the state after the
        // last click. "explain" is given the steps without it and must chart the same state.
        runSteps.emplace_back("analyze");
        const std::string runOut = RunCli(Command({"run", "--json"}, runSteps));
        // Takes the last line, as each "analyze" in the steps printed one. Searching from size() -
        // 2 skips the final newline: for "A\nB\n" the search starts at 2, finds the newline at 1,
        // and the text from 2 is "B\n". With a single line rfind gives npos, and npos + 1 is 0, so
        // the whole output is kept.
        const json run = json::parse(runOut.substr(runOut.rfind('\n', runOut.size() - 2) + 1));
        const json explained = json::parse(RunCli(Command({"explain", "--json"}, steps)));

        std::vector<RubricId> ticked;
        // An odd number of clicks leaves a rubric ticked. The map iterates in ascending id order,
        // which is the order expected of the selection.
        for (const auto& [id, count] : clicks)
            if (count % 2 == 1)
                ticked.push_back(id);
        EXPECT_EQ(explained["selection"], json(ticked));
        EXPECT_EQ(explained["selection_count"], run["selection_count"]);
        EXPECT_EQ(explained["selection_missing"], run["selection_missing"]);
        EXPECT_EQ(explained["box_text"], run["box_text"]);

        const json& ranking = run["ranking"];
        // Ranks seen in the chart, used for the order check here and for the completeness check
        // after the loop.
        std::set<int> charted;
        for (const json& entry : explained["ranking"]) {
            const int rank = entry["rank"].get<int>();
            // Ranks start at 1 and the ranking has 277 rows. A rank outside that range must stop
            // the test before it is used as an index.
            ASSERT_TRUE(rank >= 1 && rank <= 277);
            const json& ranked = ranking[static_cast<std::size_t>(rank - 1)];
            EXPECT_EQ(entry["index"], ranked["index"]);
            EXPECT_EQ(entry["label"], ranked["label"]);
            EXPECT_EQ(entry["score"].get<double>(), ranked["score"].get<double>());
            // Comparing with the largest rank so far also rules out a rank that appears twice.
            EXPECT_TRUE(charted.empty() || rank > *charted.rbegin()) << "ranking order";
            charted.insert(rank);
        }
        for (std::size_t p = 0; p < ranking.size(); ++p) {
            const double score = ranking[p]["score"].get<double>();
            // The other direction: a labelled row with any score but 0 must be in the chart, even
            // if the score is a mere residue. Rows without a label are placeholders and are
            // skipped. A charted row at score 0 is not refused.
            if (score != 0.0 && ranking[p]["label"] != "") {
                EXPECT_TRUE(charted.contains(static_cast<int>(p) + 1)) << "rank " << p + 1;
            }
        }

        // Nothing is ticked, so there is no fifth place to compare. The chart was still checked
        // above, because residues can outlive the last tick.
        if (run["selection_missing"].get<bool>()) {
            EXPECT_TRUE(explained["cut"].is_null());
            continue;
        }
        // Row 4 is the fifth place, the last line of the report. The loop below recounts its tie
        // from the ranking of "run" instead of relying on the chart.
        const double cut = ranking[4]["score"].get<double>();
        int shown = 0;
        int tied = 0;
        for (std::size_t p = 0; p < ranking.size(); ++p) {
            // Equality is exact, so a score of 1.66 with a residue of 2^-52 does not tie with a
            // plain 1.66.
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
