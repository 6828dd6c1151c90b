/*
 * Checks the running score of each remedy, the selection count and the flags of the rubrics. Sums
 * are compared bit for bit, because taking a weight off again need not bring a score back to zero
 * and that residue has to stay. Apart from the process's board, which is only read, each test
 * makes its own board, so nothing carries over.
 */
#include "knowledge/ScoreBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dravontile {
namespace {

// The gap between 1.0 and the next double, the unit in which the residues below are written.
constexpr double kUlpOfOne = 0x1p-52;

// The process's board, checked before anything else touches it: this test
// executable uses fresh boards everywhere else.
TEST(ScoreBoard, ProcessBoardStartsAtZeroAndIsOneObject) {
    ScoreBoard& board = GetScoreBoard();
    EXPECT_EQ(&board, &GetScoreBoard());
    EXPECT_EQ(board.GetSelectionCount(), 0.0);
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        EXPECT_EQ(board.GetScore(entry.index), 0.0) << entry.index;
    }
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        EXPECT_FALSE(board.IsRubricSelected(id));
    }
}

TEST(ScoreBoard, EveryStepIsRoundedAndResiduesStay) {
    struct Step {
        bool add;
        double weight;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double expected;
    };
    // In units of 2^-52, 1.66 + 1.33 is odd, but doubles from 2 to 4 are two units apart, so the
    // tie rounds up by one and that unit is left at the end. Three times 1.66 loses one unit above
    // 4, and the first subtraction loses another, which leaves -2.
    const Case cases[] = {
        {"1.66 + 1.33 - 1.66 - 1.33",
         {{true, 1.66}, {true, 1.33}, {false, 1.66}, {false, 1.33}},
         kUlpOfOne},
        {"3 x 1.66 up and down",
         {{true, 1.66}, {true, 1.66}, {true, 1.66}, {false, 1.66}, {false, 1.66}, {false, 1.66}},
         -2 * kUlpOfOne},
        {"2.0 up and down", {{true, 2.0}, {false, 2.0}}, 0.0},
        {"1.0 and 2.0 are exact", {{true, 1.0}, {true, 2.0}, {false, 1.0}}, 2.0},
    };
    for (const Case& c : cases) {
        ScoreBoard board;
        for (const Step& step : c.steps) {
            step.add ? board.AddWeight(33, step.weight) : board.SubtractWeight(33, step.weight);
        }
        EXPECT_EQ(board.GetScore(33), c.expected) << c.name;
    }
}

TEST(ScoreBoard, SecondListingsShareTheFirstListingsScore) {
    ScoreBoard board;
    board.AddWeight(125, 1.66);
    board.AddWeight(118, 2.0);
    EXPECT_EQ(board.GetScore(125), 1.66);
    EXPECT_EQ(board.GetScore(225), 1.66);
    EXPECT_EQ(board.GetScore(218), 2.0);
    // Position 47 is unassigned and reads as zero.
    EXPECT_EQ(board.GetScore(47), 0.0);
}

TEST(ScoreBoard, SelectionCountAndFlags) {
    ScoreBoard board;
    board.IncrementSelectionCount();
    board.IncrementSelectionCount();
    board.DecrementSelectionCount();
    EXPECT_EQ(board.GetSelectionCount(), 1.0);
    board.SetRubricSelected(1076, true);
    board.SetRubricSelected(1211, true); // names no rubric: ignored
    EXPECT_TRUE(board.IsRubricSelected(1076));
    EXPECT_FALSE(board.IsRubricSelected(1077));
    EXPECT_FALSE(board.IsRubricSelected(1211));
    board.SetRubricSelected(1076, false);
    EXPECT_FALSE(board.IsRubricSelected(1076));
}

} // namespace
} // namespace dravontile
