#include "engine/RubricToggling.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace dravontile {
namespace {

// One unit in the last place of 1.0; the residues below are multiples of it.
constexpr double kUlpOfOne = 0x1p-52;

// Every accumulator that is not exactly 0.0, by remedy. 218 and 225 own no
// accumulator (they read 118 and 125) and are left out.
std::map<RemedyIndex, double> NonZero(const ScoreBoard& board) {
    std::map<RemedyIndex, double> found;
    for (RemedyIndex r = 0; r <= 276; ++r) {
        if (r != 218 && r != 225 && board.GetScore(r) != 0.0)
            found[r] = board.GetScore(r);
    }
    return found;
}

// The rubrics whose rows are empty: 15, 17, 18 and 21.
const std::vector<RubricId> kEmptyRows = {1118, 1126, 1083, 1129};

// A score and the remedies that hold it.
struct Scored {
    double score;
    std::vector<RemedyIndex> remedies;
};

// Clicks on a fresh board, then the whole board: SelectionCount, the
// rubrics whose flag is set, and every score that is not exactly 0.0.
struct ToggleCase : test::NamedCase {
    std::vector<RubricId> clicks;
    double selectionCount;
    std::vector<RubricId> selected;
    std::vector<Scored> scores;
};

const ToggleCase kToggleCases[] = {
    // 247 is named twice at 1.66; doubling is exact and gives the double
    // nearest 3.32.
    {"33. Black", {1090}, 1.0, {1090}, {{3.32, {247}}, {1.33, {14, 40}}, {1.0, {122}}}},
    {"41. Acrid, the largest row",
     {1109},
     1.0,
     {1109},
     {{2.0, {1, 12, 16, 31, 32, 35, 38, 41, 43, 54, 58, 77, 107, 109, 160, 170, 199, 274}},
      {1.66, {2,   4,   7,   17,  21,  23,  24,  26,  33,  39,  44,  65,  114, 115,
              125, 142, 172, 175, 186, 193, 205, 208, 212, 233, 234, 237, 272}}}},
    // 15 is named twice at 1.33; doubling gives the double nearest 2.66.
    {"129. Sweat, fetid",
     {1205},
     1.0,
     {1205},
     {{2.0, {13, 41}},
      {2.66, {15}},
      {1.66, {24, 25, 30, 31, 38, 40, 42, 43, 79, 107, 166, 186, 192, 195, 199, 264}},
      {1.33, {23, 29, 138, 228}},
      {1.0, {1, 3, 39, 44, 57, 121, 125, 126, 230, 272}}}},
    {"34. Brown clicked three times",
     {1078, 1078, 1078},
     1.0,
     {1078},
     {{2.0, {177, 199}}, {1.66, {41, 247}}, {1.33, {43}}, {1.0, {276}}}},
    // The flag, not a check box, decides: a second click withdraws.
    {"34. Brown clicked twice", {1078, 1078}, 0.0, {}, {}},
    {"empty rows move only the count", kEmptyRows, 4.0, kEmptyRows, {}},
    // 7. Stains brown (109 at 1.66) and 102. Anal itching (109 at 1.33),
    // ticked, then unticked: 0 + 1.66 + 1.33 - 1.66 - 1.33 rounds, step by
    // step, to 2^-52, in either order of unticking.
    {"7 and 102 withdrawn in click order", {1119, 1115, 1119, 1115}, 0.0, {}, {{kUlpOfOne, {109}}}},
    {"7 and 102 withdrawn in reverse", {1119, 1115, 1115, 1119}, 0.0, {}, {{kUlpOfOne, {109}}}},
    {"ids that name no rubric", {0, 1000, 1075, 1211}, 0.0, {}, {}},
};

class ToggleTest : public testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleTest, LeavesTheBoardAsListed) {
    const ToggleCase& c = GetParam();
    ScoreBoard board;
    for (const RubricId id : c.clicks)
        ToggleRubric(board, id);
    EXPECT_EQ(board.GetSelectionCount(), c.selectionCount);
    std::vector<RubricId> selected;
    for (RubricId id = 1076; id <= 1210; ++id) {
        if (board.IsRubricSelected(id))
            selected.push_back(id);
    }
    std::vector<RubricId> expectedSelected = c.selected;
    std::sort(expectedSelected.begin(), expectedSelected.end());
    EXPECT_EQ(selected, expectedSelected);
    std::map<RemedyIndex, double> expected;
    for (const Scored& group : c.scores) {
        for (const RemedyIndex r : group.remedies)
            expected[r] = group.score;
    }
    EXPECT_EQ(NonZero(board), expected);
}

// "34. Brown clicked twice" runs as
// Cases/ToggleTest.LeavesTheBoardAsListed/34BrownClickedTwice.
INSTANTIATE_TEST_SUITE_P(Cases, ToggleTest, testing::ValuesIn(kToggleCases),
                         test::CaseName<ToggleCase>);

TEST(RubricToggling, TickThenUntickOfAnySingleRubricReturnsToZero) {
    for (RubricId id = 1076; id <= 1210; ++id) {
        ScoreBoard board;
        ToggleRubric(board, id);
        EXPECT_EQ(board.GetSelectionCount(), 1.0);
        EXPECT_TRUE(board.IsRubricSelected(id));
        const bool emptyRow =
            std::find(kEmptyRows.begin(), kEmptyRows.end(), id) != kEmptyRows.end();
        EXPECT_EQ(NonZero(board).empty(), emptyRow) << id;
        ToggleRubric(board, id);
        EXPECT_EQ(board.GetSelectionCount(), 0.0);
        EXPECT_FALSE(board.IsRubricSelected(id));
        EXPECT_TRUE(NonZero(board).empty()) << id;
    }
}

// The RubricIds in rubric-number order, 1 to 135.
const RubricId kIdsByNumber[135] = {
    1116, 1117, 1095, 1096, 1099, 1102, 1119, 1120, 1121, 1122, // 1-10
    1124, 1123, 1125, 1076, 1118, 1080, 1126, 1083, 1127, 1128, // 11-20
    1129, 1130, 1086, 1131, 1100, 1104, 1087, 1106, 1107, 1132, // 21-30
    1101, 1133, 1090, 1078, 1081, 1085, 1092, 1098, 1088, 1089, // 31-40
    1109, 1093, 1111, 1084, 1079, 1112, 1113, 1103, 1082, 1108, // 41-50
    1105, 1094, 1077, 1097, 1091, 1134, 1135, 1136, 1137, 1138, // 51-60
    1139, 1140, 1143, 1141, 1144, 1142, 1145, 1146, 1114, 1147, // 61-70
    1148, 1149, 1150, 1151, 1156, 1153, 1152, 1154, 1155, 1168, // 71-80
    1158, 1173, 1159, 1162, 1161, 1160, 1163, 1174, 1164, 1167, // 81-90
    1166, 1171, 1157, 1175, 1176, 1170, 1165, 1172, 1110, 1169, // 91-100
    1177, 1115, 1178, 1179, 1180, 1181, 1191, 1182, 1183, 1192, // 101-110
    1184, 1185, 1186, 1187, 1188, 1189, 1190, 1193, 1194, 1195, // 111-120
    1196, 1197, 1198, 1199, 1200, 1201, 1202, 1204, 1205, 1206, // 121-130
    1207, 1208, 1209, 1203, 1210,                               // 131-135
};

// Every rubric ticked in number order, then every one unticked: the count
// returns exactly, the scores to 0.0 or to residues of either sign.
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
        for (const RubricId id : kIdsByNumber)
            ToggleRubric(board, id);
        EXPECT_EQ(board.GetSelectionCount(), 135.0);
        for (std::size_t step = 0; step < 135; ++step)
            ToggleRubric(board, kIdsByNumber[c.reverseUntick ? 134 - step : step]);
        EXPECT_EQ(board.GetSelectionCount(), 0.0) << c.name;
        const auto nonZero = NonZero(board);
        EXPECT_EQ(nonZero.size(), c.nonZero) << c.name;
        RemedyIndex largest = -1;
        for (const auto& [r, score] : nonZero) {
            if (largest < 0 || std::fabs(score) > std::fabs(board.GetScore(largest)))
                largest = r;
        }
        EXPECT_EQ(largest, c.largest) << c.name;
        EXPECT_EQ(board.GetScore(c.largest), c.largestScore) << c.name;
    }
}

} // namespace
} // namespace dravontile
