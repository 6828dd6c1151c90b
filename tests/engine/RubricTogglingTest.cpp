#include "engine/RubricToggling.h"

#include "knowledge/GradeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dravontile {
namespace {

constexpr double kUlpOfOne = 0x1p-52;

RubricId IdOfNumber(int number) {
    return GetRubricCatalogue()[static_cast<std::size_t>(number - 1)].id;
}

std::vector<RemedyIndex> NonZero(const ScoreBoard& board) {
    std::vector<RemedyIndex> found;
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        if (entry.scoreSource == entry.index && board.GetScore(entry.index) != 0.0) {
            found.push_back(entry.index);
        }
    }
    return found;
}

TEST(RubricToggling, TickThenUntickOfAnySingleRubricReturnsToZero) {
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        ScoreBoard board;
        ToggleRubric(board, id);
        EXPECT_EQ(board.GetSelectionCount(), 1.0);
        EXPECT_TRUE(board.IsRubricSelected(id));
        EXPECT_EQ(NonZero(board).empty(), GetGradeRow(id).empty()) << id;
        ToggleRubric(board, id);
        EXPECT_EQ(board.GetSelectionCount(), 0.0);
        EXPECT_FALSE(board.IsRubricSelected(id));
        EXPECT_TRUE(NonZero(board).empty()) << id;
    }
}

TEST(RubricToggling, SingleRowsGiveTheirWeights) {
    {
        ScoreBoard board;
        ToggleRubric(board, IdOfNumber(33));
        EXPECT_EQ(board.GetScore(247), 3.32);
        EXPECT_EQ(board.GetScore(14), 1.33);
        EXPECT_EQ(board.GetScore(40), 1.33);
        EXPECT_EQ(board.GetScore(122), 1.0);
        EXPECT_EQ(NonZero(board), (std::vector<RemedyIndex>{14, 40, 122, 247}));
    }
    {
        ScoreBoard board;
        ToggleRubric(board, IdOfNumber(41));
        int atTwo = 0;
        int atOneSixtySix = 0;
        for (const RemedyIndex r : NonZero(board)) {
            atTwo += board.GetScore(r) == 2.0 ? 1 : 0;
            atOneSixtySix += board.GetScore(r) == 1.66 ? 1 : 0;
        }
        EXPECT_EQ(atTwo, 18);
        EXPECT_EQ(atOneSixtySix, 27);
        EXPECT_EQ(NonZero(board).size(), 45u);
    }
    {
        ScoreBoard board;
        ToggleRubric(board, IdOfNumber(129));
        EXPECT_EQ(NonZero(board).size(), 33u);
        EXPECT_EQ(board.GetScore(15), 2.66);
    }
    for (const int number : {15, 17, 18, 21}) {
        ScoreBoard board;
        ToggleRubric(board, IdOfNumber(number));
        EXPECT_EQ(board.GetSelectionCount(), 1.0);
        EXPECT_TRUE(NonZero(board).empty()) << number;
    }
}

TEST(RubricToggling, WithdrawalCanLeaveARoundingResidue) {
    for (const bool reverse : {false, true}) {
        ScoreBoard board;
        ToggleRubric(board, IdOfNumber(7));
        ToggleRubric(board, IdOfNumber(102));
        ToggleRubric(board, IdOfNumber(reverse ? 102 : 7));
        ToggleRubric(board, IdOfNumber(reverse ? 7 : 102));
        EXPECT_EQ(board.GetSelectionCount(), 0.0);
        EXPECT_EQ(board.GetScore(109), kUlpOfOne);
        EXPECT_EQ(NonZero(board), (std::vector<RemedyIndex>{109}));
    }
}

// A second form clicking an already-applied rubric withdraws it: the flag,
// not the check box, decides.
TEST(RubricToggling, TheFlagDecidesWhetherAClickAppliesOrWithdraws) {
    ScoreBoard board;
    ToggleRubric(board, 1078);
    ToggleRubric(board, 1078);
    EXPECT_FALSE(board.IsRubricSelected(1078));
    EXPECT_EQ(board.GetSelectionCount(), 0.0);
    ToggleRubric(board, 1078);
    EXPECT_TRUE(board.IsRubricSelected(1078));
    EXPECT_EQ(board.GetSelectionCount(), 1.0);
}

TEST(RubricToggling, IdsThatNameNoRubricChangeNothing) {
    ScoreBoard board;
    for (const RubricId id : {0u, 1000u, 1075u, 1211u}) {
        ToggleRubric(board, id);
    }
    EXPECT_EQ(board.GetSelectionCount(), 0.0);
    EXPECT_TRUE(NonZero(board).empty());
}

TEST(RubricToggling, AllRubricsTickedAndUntickedLeaveResidues) {
    struct Case {
        const char* name;
        bool reverseUntick;
        std::size_t nonZero;
        RemedyIndex largest;
        double largestScore;
    };
    const Case cases[] = {
        {"same order", false, 71, 43, -62 * kUlpOfOne},
        {"reverse order", true, 70, 39, -32 * kUlpOfOne},
    };
    for (const Case& c : cases) {
        ScoreBoard board;
        for (int number = 1; number <= 135; ++number)
            ToggleRubric(board, IdOfNumber(number));
        EXPECT_EQ(board.GetSelectionCount(), 135.0);
        for (int step = 0; step < 135; ++step) {
            ToggleRubric(board, IdOfNumber(c.reverseUntick ? 135 - step : step + 1));
        }
        EXPECT_EQ(board.GetSelectionCount(), 0.0) << c.name;
        const auto nonZero = NonZero(board);
        EXPECT_EQ(nonZero.size(), c.nonZero) << c.name;
        RemedyIndex largest = -1;
        for (const RemedyIndex r : nonZero) {
            if (largest < 0 || std::fabs(board.GetScore(r)) > std::fabs(board.GetScore(largest)))
                largest = r;
        }
        EXPECT_EQ(largest, c.largest) << c.name;
        EXPECT_EQ(board.GetScore(c.largest), c.largestScore) << c.name;
    }
}

} // namespace
} // namespace dravontile
