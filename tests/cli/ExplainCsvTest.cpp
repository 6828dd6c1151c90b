// `explain --csv`: the chart as CSV records for spreadsheets.

#include "CliRun.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravontile {
namespace {

// One command line and the exact standard output it must give. The text is compared byte for byte,
// so the CRLF record ends, the quotes around labels and the digits of each score are all part of
// what a case fixes.
struct CsvCase : test::NamedCase {
    std::vector<std::string> args;
    std::string csv;
};

// The columns after covered are rubric numbers in ascending order, whatever the order of the
// steps, and a rubric that adds nothing to a remedy leaves its field empty. In the first case
// entry 247 gets 3.32 under 33 (1.66 twice) and 1.66 under 34, so its score is 4.9799999999999995,
// yet covered is 2 because a rubric counts once.
const CsvCase kCases[] = {
    // Labels quoted with their trailing tab or blank; "33. Black" lists
    // Secale twice, and its field holds the two weights' sum.
    {"TwiceListedEntry",
     {"explain", "--csv", "1091", "1090", "1078"},
     "rank,index,label,score,covered,33,34,55\r\n"
     "1,247,\"[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\",4.9799999999999995,2,3.32,1.66,\r\n"
     "2,199,\"[Nitricum Acidum 12X, 12C, 30X, 30C]\t\",2,1,,2,\r\n"
     "3,177,\"[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\",2,1,,2,\r\n"
     "4,41,\"[Silicea      12X, 12C, 30X, 30C, 200C]\",1.66,1,,1.66,\r\n"
     "5,125,\"[Conium Maculatum  12X, 12C, 30X, 30C]\t\",1.66,1,,,1.66\r\n"
     "6,225,\"[Conium Maculatum 12C, 30X, 30C, 100C]\",1.66,1,,,1.66\r\n"
     "7,43,\"[Sepia    9C, 12X, 12C, 30X, 30C, 200C]\",1.33,1,,1.33,\r\n"
     "8,40,\"[Rhus Tox   6C, 9C, 12X, 12C, 30X, 30C]\",1.33,1,1.33,,\r\n"
     "9,14,\"[China Off  6X, 6C, 12X, 12C, 30X, 30C] \",1.33,1,1.33,,\r\n"
     "10,122,\"[Crocus Sativa 6C, 12X, 12C, 30X, 30C]\",1,1,1,,\r\n"
     "11,276,\"[Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]\",1,1,,1,\r\n"},
    // The residue entry scores without any ticked rubric listing it.
    {"ResidueEntryHasNoWeight",
     {"explain", "--csv", "1119", "1115", "1119", "1115", "1117"},
     "rank,index,label,score,covered,2\r\n"
     "1,170,\"[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t\",1.66,1,1.66\r\n"
     "2,109,\"[Carboneum Vegetabilis 12X, 12C,  30C]\",2.220446049250313e-16,0,\r\n"},
    {"NothingTickedIsTheHeaderAlone",
     {"explain", "--csv", "analyze"},
     "rank,index,label,score,covered\r\n"},
};

class ExplainCsvTest : public testing::TestWithParam<CsvCase> {};

TEST_P(ExplainCsvTest, WritesTheChartAsCsv) {
    const CliRun outcome = RunCli(GetParam().args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ExplainCsvTest, testing::ValuesIn(kCases),
                         test::CaseName<CsvCase>);

// Errors as for --json: status 2, one line on standard error, nothing out.
TEST(ExplainCsvErrors, AreReportedAsForJson) {
    // The first two rows fail on the steps: none at all, and 1075, which is above the numbers 1 to
    // 135 and one below the lowest id, 1076. The last two show where --csv is no flag: after
    // --json, and under run, it is read as a step and refused.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"explain", "--csv"}, "dravontile-cli: explain: no steps given\n"},
        {{"explain", "--csv", "1075"},
         "dravontile-cli: rubric '1075' out of range (a number 1 to 135 or an id 1076 to "
         "1210)\n"},
        {{"explain", "--json", "--csv", "1078"},
         "dravontile-cli: unknown step '--csv' (expected a rubric number 1 to 135, a rubric "
         "id 1076 to 1210 or 'analyze')\n"},
        {{"run", "--csv", "1078"},
         "dravontile-cli: unknown step '--csv' (expected a rubric number 1 to 135, a rubric "
         "id 1076 to 1210 or 'analyze')\n"},
    };
    // All rows share one test, so the streamed message tells which of them failed.
    for (const auto& c : cases) {
        const CliRun outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        EXPECT_EQ(outcome.err, c.message);
    }
}

} // namespace
} // namespace dravontile
