/*
 * Checks the path from rubric clicks to report text: ToggleRubric changes a ScoreBoard,
 * RankRemedies orders its remedies by score, and RunAnalysis turns the best five into the box text
 * or reports that nothing is selected. The worked cases compare the whole text exactly; the other
 * tests look at the ranking, the comparison, the formatter and the sort on their own. Boards are
 * local to each test, so no selection carries over. The expected order of equal scores is the one
 * RankingSort produces, which is not that of a stable sort.
 */
#include "engine/Analysis.h"
#include "NamedCase.h"

#include "engine/RankingSort.h"
#include "engine/RubricToggling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace dravontile {
namespace {

// Clicks on a fresh board, then the whole box text, written out: every
// label with its inner runs of blanks and its trailing tabs or blank, lines
// joined by CR LF.
struct ReportCase : test::NamedCase {
    // Applied in this order. An id that comes twice is ticked and then withdrawn, which can leave
    // a rounding residue in the scores.
    std::vector<RubricId> clicks;
    std::string boxText;
};

// 1083, 1118 and 1129 add no score but count as selected. They get a case past the
// missing-selection check with every score at 0.0 or, in NatrumPhosResidue, with nothing but what
// the two withdrawn rubrics left behind.
const ReportCase kReportCases[] = {
    // 2.0, 2.0, 1.66, 1.66, 1.33; the sixth, Ammonium Mur at 1.0, is cut.
    {"Brown",
     {1078},
     "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\r\n"
     "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\r\n"
     "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\r\n"
     "[Silicea      12X, 12C, 30X, 30C, 200C]\r\n"
     "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]"},
    // Conium Maculatum at 3.32 under both its labels (125, then 225),
    // then 1, 154 and 28 at 2.0.
    {"FetidPolypsWithThick",
     {1091, 1106},
     "[Conium Maculatum  12X, 12C, 30X, 30C]\t\r\n"
     "[Conium Maculatum 12C, 30X, 30C, 100C]\r\n"
     "[Arsenic Album 6C, 9C,12X, 12C, 30X, 30C]\r\n"
     "[Hydrastis Canadensis 3X, 3C, 6X, 6C]\r\n"
     "[Kali Bich  6X, 6C, 12X, 12C, 30X, 30C] "},
    // Every score 0.0: entries 138, 1, 2, 3, 4.
    {"RubricsGradingNoRemedy",
     {1083, 1118, 1129},
     "[Euphrasia Officinalis 3X, 3C, 6X, 6C]\r\n"
     "[Arsenic Album 6C, 9C,12X, 12C, 30X, 30C]\r\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]\r\n"
     "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\r\n"
     "[Antimonium Crud 6C, 12X, 12C, 30X, 30C]"},
    // 199 and 275 at 2.0, then 175, 44, 172 of the eleven at 1.66 (a
    // stable sort would give 12, 16, 24).
    {"ChronicUnstableOrder",
     {1116},
     "[Nitricum Acidum 12X, 12C, 30X, 30C]\t\r\n"
     "[Cinnamomum Zeylan 2X, 3C, 6X, 6C, 9X, 9C, 12X]\r\n"
     "[Lachesis  12C, 30X, 30C, 200X, 200C]\t\r\n"
     "[Sulphur  12X, 12C, 30X, 30C, 200C, 1M]\r\n"
     "[Kali Muriaticum    6X, 6C, 12X, 12C]\t"},
    // Natrum Phos (33) left at 2^-52, above the exact zeros 2, 3, 4, 5.
    {"NatrumPhosResidue",
     {1092, 1139, 1092, 1139, 1083},
     "[Natrum Phos  4C, 6X, 6C, 9C, 12X, 12C]\r\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]\r\n"
     "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\r\n"
     "[Antimonium Crud 6C, 12X, 12C, 30X, 30C]\r\n"
     "[Antimonium Tart 6C, 12X, 12C, 30X, 30C]"},
    // Kali Iodatum (170) at 1.66, then 2, 3, 4, 1 at 0.0.
    {"OneRemedyAboveZero",
     {1117},
     "[Kali Iodatum 6C, 12X, 12C, 30X, 30C]\t\r\n"
     "[Apis Mel 6C, 9X, 9C, 12X, 12C, 30X, 30C]\r\n"
     "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]\r\n"
     "[Antimonium Crud 6C, 12X, 12C, 30X, 30C]\r\n"
     "[Arsenic Album 6C, 9C,12X, 12C, 30X, 30C]"},
};

class ReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportTest, RanksAndFormatsTheFiveBest) {
    const ReportCase& c = GetParam();
    ScoreBoard board;
    for (const RubricId id : c.clicks)
        ToggleRubric(board, id);
    const AnalysisResult result = RunAnalysis(board);
    EXPECT_FALSE(result.SelectionMissing);
    // An exact match: another order among ties, a lost tab or a line end after the fifth label
    // fails the case.
    EXPECT_EQ(result.BoxText, c.boxText);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, ReportTest, testing::ValuesIn(kReportCases),
                         test::CaseName<ReportCase>);

TEST(Analysis, BrownRanksAmmoniumMurSixth) {
    ScoreBoard board;
    ToggleRubric(board, 1078);
    // The box text stops at five labels, so sixth place can only be read from the ranking.
    const RankingList ranking = RankRemedies(board);
    EXPECT_EQ(ranking[5].label, "[Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]");
    EXPECT_EQ(ranking[5].score, 1.0);
}

TEST(Analysis, ResidueRanksAboveExactZero) {
    ScoreBoard board;
    // 7. Stains brown, 102. Anal itching, both withdrawn, then 2. Constant.
    for (const RubricId id : {1119u, 1115u, 1119u, 1115u, 1117u})
        ToggleRubric(board, id);
    const RankingList ranking = RankRemedies(board);
    EXPECT_EQ(ranking[0].remedy, 170);
    EXPECT_EQ(ranking[1].remedy, 109);
    // Remedy 109 is in both withdrawn rows, at 1.66 and 1.33, and the subtractions round to 2^-52.
    // The ranking compares the raw doubles without a tolerance, so that is enough for second
    // place.
    EXPECT_EQ(ranking[1].score, 0x1p-52);
    EXPECT_EQ(ranking[2].score, 0.0);
}

TEST(Analysis, NoSelectionAsksForASymptom) {
    ScoreBoard fresh;
    ScoreBoard undone;
    ToggleRubric(undone, 1116);
    ToggleRubric(undone, 1116);
    // A board never touched and one whose only rubric was withdrawn must give the same answer.
    for (const ScoreBoard* board : {&fresh, &undone}) {
        const AnalysisResult result = RunAnalysis(*board);
        EXPECT_TRUE(result.SelectionMissing);
        EXPECT_EQ(result.BoxText, "You must select at least one symptom");
    }
}

TEST(Analysis, RankingHoldsEveryPositionWithPlaceholdersLast) {
    ScoreBoard board;
    ToggleRubric(board, 1109); // 41. Acrid, the largest row
    const RankingList ranking = RankRemedies(board);
    std::vector<RemedyIndex> seen;
    for (const ReportEntry& entry : ranking)
        seen.push_back(entry.remedy);
    // Sorted by index the entries must read 0, 1, 2 and so on; a lost or doubled remedy breaks the
    // run.
    std::sort(seen.begin(), seen.end());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], static_cast<RemedyIndex>(i));
    // The last two positions. Both placeholders hold the same score, so either may come first.
    for (std::size_t i = 275; i < 277; ++i) {
        EXPECT_TRUE(ranking[i].remedy == 47 || ranking[i].remedy == 153);
        EXPECT_TRUE(ranking[i].label.empty());
        EXPECT_EQ(ranking[i].score, kPlaceholderScore);
    }
    for (std::size_t i = 0; i + 1 < ranking.size(); ++i) {
        EXPECT_GE(ranking[i].score, ranking[i + 1].score);
    }
}

TEST(Analysis, CompareIsDescendingByScore) {
    struct Case {
        double a;
        double b;
        int expected;
    };
    // Zeros of either sign tie, while 2^-52 already beats 0.0. In the last pair the placeholder
    // must sort after a negative residue, or a real remedy could end up below it.
    for (const Case c :
         {Case{2.0, 1.66, -1}, Case{1.66, 2.0, 1}, Case{1.33, 1.33, 0}, Case{0x1p-52, 0.0, -1},
          Case{-0.0, 0.0, 0}, Case{kPlaceholderScore, -0x1p-51, 1}}) {
        // Labels and remedy numbers differ in every pair, so an expected 0 also shows that neither
        // of them breaks a tie.
        EXPECT_EQ(CompareReportEntries({"a", c.a, 0}, {"b", c.b, 1}), c.expected)
            << c.a << " " << c.b;
    }
}

TEST(Analysis, FormatKeepsTrailingTabs) {
    const ReportEntry five = {FindRemedy(165)->label, 2.0, 165};
    const ReportEntry plain = {FindRemedy(0)->label, 1.0, 0};
    // The label with five tabs stands first, where CR LF must follow the tabs, and fifth, where
    // the text must end with them. The sixth entry must be cut, which leaves four line ends for
    // five lines.
    const std::vector<ReportEntry> ranking = {five, plain, plain, plain, five, plain};
    const std::string text = FormatReport(ranking);
    EXPECT_NE(text.find("3X, 3C, 6X]\t\t\t\t\t\r\n[Aconite"), std::string::npos);
    EXPECT_TRUE(text.ends_with("6X]\t\t\t\t\t"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

// Whatever it does with ties, the ranking sort must sort and keep every
// element, for every size around its switch-over to selection sort.
TEST(RankingSort, SortsEverySizeDescending) {
    // A fixed seed repeats the same values on each run, so a failing size can be reproduced. There
    // are only six values, 0.0 to 2.5 in steps of 0.5, so longer runs are full of ties.
    std::mt19937 random(7);
    for (std::size_t size = 0; size <= 300; ++size) {
        std::vector<double> values(size);
        for (double& v : values)
            v = static_cast<double>(random() % 6) / 2.0;
        std::vector<double> expected = values;
        // Sorting through reverse iterators puts the largest value first. Equal doubles look alike
        // here, so the check accepts any order of ties.
        std::sort(expected.rbegin(), expected.rend());
        RankingSort(std::span<double>(values), [](double a, double b) {
            return a > b ? -1 : a < b ? 1 : 0;
        });
        EXPECT_EQ(values, expected) << size;
    }
}

} // namespace
} // namespace dravontile
