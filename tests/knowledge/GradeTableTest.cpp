/*
 * Checks the grade table against fixed figures: the exact double behind each weight, totals per
 * weight, section and remedy, and the rows that name a remedy twice. The tests walk the rubric
 * catalogue and fetch each rubric's row by id, so a failure can come from either table. Expected
 * figures speak of rubric numbers while rows are found by id, and IdOfNumber bridges the two. The
 * tests share no state and need no order.
 */
#include "knowledge/GradeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {
namespace {

// Relies on the catalogue being sorted by number from 1, so number 41 is read at index 40. A
// number below 1 or past the last one would index out of range.
RubricId IdOfNumber(int number) {
    return GetRubricCatalogue()[static_cast<std::size_t>(number - 1)].id;
}

// Compares without a tolerance, so an entry must hold the very constant. Slots run from heaviest
// to lightest: 2 gives 0, 1.66 gives 1, 1.33 gives 2 and 1 gives 3. Any other weight gives -1.
int WeightSlot(double weight) {
    if (weight == kGradeWeight4)
        return 0;
    if (weight == kGradeWeight3)
        return 1;
    if (weight == kGradeWeight2)
        return 2;
    if (weight == kGradeWeight1)
        return 3;
    return -1;
}

// Each weight is the double nearest its decimal: the one a correctly rounded
// parse of the decimal text gives, and bit for bit the hexadecimal value
// written here. A weight kept as a float, computed (133 / 100.0f) or
// rounded differently fails.
TEST(GradeTable, WeightsAreTheDoublesNearestTheirDecimals) {
    const struct {
        double weight;
        std::string_view decimal;
        double nearest;
    } cases[] = {
        {kGradeWeight1, "1", 0x1p+0},
        {kGradeWeight2, "1.33", 0x1.547ae147ae148p+0},
        {kGradeWeight3, "1.66", 0x1.a8f5c28f5c28fp+0},
        {kGradeWeight4, "2", 0x1p+1},
    };
    for (const auto& c : cases) {
        double parsed = 0.0;
        const auto [end, error] =
            std::from_chars(c.decimal.data(), c.decimal.data() + c.decimal.size(), parsed);
        ASSERT_EQ(error, std::errc()) << c.decimal;
        // from_chars also succeeds when it stops early, so the end position shows that the whole
        // text was read.
        ASSERT_EQ(end, c.decimal.data() + c.decimal.size()) << c.decimal;
        EXPECT_EQ(parsed, c.nearest) << c.decimal;
        EXPECT_EQ(c.weight, c.nearest) << c.decimal;
    }
}

// The review figures of the table: totals per weight, row sizes, entries
// per section, and the remedies named.
TEST(GradeTable, MatchesTheReviewFigures) {
    int total = 0;
    int perWeight[4] = {};
    int rowsWithTop = 0;
    std::set<int> rubricsWithWeight1;
    std::vector<int> emptyRubrics;
    int singleRows = 0;
    std::map<int, int> sizeByNumber;
    std::map<std::string, int> perSection;
    std::map<RemedyIndex, std::array<int, 4>> perRemedy;

    for (const RubricEntry& rubric : GetRubricCatalogue()) {
        const auto row = GetGradeRow(rubric.id);
        total += static_cast<int>(row.size());
        sizeByNumber[rubric.number] = static_cast<int>(row.size());
        perSection[std::string(GetRubricSection(rubric.section).name)] +=
            static_cast<int>(row.size());
        if (row.empty())
            emptyRubrics.push_back(rubric.number);
        if (row.size() == 1)
            ++singleRows;
        bool hasTop = false;
        for (const GradeEntry& entry : row) {
            const int slot = WeightSlot(entry.weight);
            // Stops the test here, since a slot of -1 would index the arrays below out of bounds.
            ASSERT_GE(slot, 0) << rubric.number;
            // An entry must name a remedy with a score of its own, not a second listing such as
            // 218, which reads the score of 118.
            EXPECT_TRUE(OwnsAccumulator(entry.remedy)) << rubric.number << ": " << entry.remedy;
            ++perWeight[slot];
            ++perRemedy[entry.remedy][static_cast<std::size_t>(slot)];
            hasTop = hasTop || slot == 0;
            if (slot == 3)
                rubricsWithWeight1.insert(rubric.number);
        }
        rowsWithTop += hasTop ? 1 : 0;
    }

    // The weight counts must add up to this total: 121 + 505 + 59 + 14 = 699.
    EXPECT_EQ(total, 699);
    EXPECT_EQ(perWeight[0], 121);
    EXPECT_EQ(perWeight[1], 505);
    EXPECT_EQ(perWeight[2], 59);
    EXPECT_EQ(perWeight[3], 14);
    EXPECT_EQ(rowsWithTop, 56);
    EXPECT_EQ(rubricsWithWeight1, (std::set<int>{22, 33, 34, 95, 129}));

    EXPECT_EQ(emptyRubrics, (std::vector<int>{15, 17, 18, 21}));
    EXPECT_EQ(singleRows, 47);
    // Size comes first in the pair, so sorting through reverse iterators puts the largest row in
    // front, and between equal sizes the higher number.
    std::vector<std::pair<int, int>> bySize;
    for (const auto& [number, size] : sizeByNumber)
        bySize.emplace_back(size, number);
    std::sort(bySize.rbegin(), bySize.rend());
    const std::vector<std::pair<int, int>> largest = {
        {45, 41}, {34, 129}, {32, 40}, {25, 24}, {24, 5}};
    EXPECT_EQ(std::vector(bySize.begin(), bySize.begin() + 5), largest);

    // These add up to 699 as well, so an entry moved to another section shows here even when the
    // total stays right.
    const std::map<std::string, int> expectedSections = {{"Type", 52},
                                                         {"Variety", 166},
                                                         {"Color", 83},
                                                         {"Nature", 101},
                                                         {"Smell", 33},
                                                         {"Sensations", 21},
                                                         {"Modalities/Aggravation", 80},
                                                         {"Stage of life", 25},
                                                         {"Concomitant", 138}};
    EXPECT_EQ(perSection, expectedSections);

    // Must come before the lookups below: operator[] inserts a zero entry for a remedy that is
    // missing, which would change the size.
    EXPECT_EQ(perRemedy.size(), 129u);
    // Remedy 43 has 18 entries at 2, 15 at 1.66, 2 at 1.33 and none at 1.
    EXPECT_EQ(perRemedy[43], (std::array<int, 4>{18, 15, 2, 0}));
    const auto count = [&](RemedyIndex r) {
        const auto& c = perRemedy[r];
        return c[0] + c[1] + c[2] + c[3];
    };
    EXPECT_EQ(count(160), 24);
    EXPECT_EQ(count(24), 20);
    EXPECT_EQ(count(39), 20);
    EXPECT_EQ(count(44), 20);
}

// 18 entries at 2 and 27 at 1.66 make 45, the full size of row 41, so that row has no lighter
// weight.
TEST(GradeTable, LargestRowAndDoubledEntries) {
    const auto row41 = GetGradeRow(IdOfNumber(41));
    EXPECT_EQ(std::count_if(row41.begin(), row41.end(),
                            [](const GradeEntry& e) { return e.weight == kGradeWeight4; }),
              18);
    EXPECT_EQ(std::count_if(row41.begin(), row41.end(),
                            [](const GradeEntry& e) { return e.weight == kGradeWeight3; }),
              27);

    // Only rubric 33 (247 at 1.66) and rubric 129 (15 at 1.33) name a remedy
    // twice; no row names a remedy under two different weights.
    std::vector<std::pair<int, RemedyIndex>> doubled;
    for (const RubricEntry& rubric : GetRubricCatalogue()) {
        // A fresh map for each rubric, so a remedy counts as doubled only when it repeats within
        // one row.
        std::map<RemedyIndex, std::vector<double>> weights;
        for (const GradeEntry& entry : GetGradeRow(rubric.id))
            weights[entry.remedy].push_back(entry.weight);
        for (const auto& [remedy, list] : weights) {
            if (list.size() > 1) {
                doubled.emplace_back(rubric.number, remedy);
                EXPECT_TRUE(std::all_of(list.begin(), list.end(),
                                        [&](double w) { return w == list.front(); }));
            }
        }
    }
    EXPECT_EQ(doubled, (std::vector<std::pair<int, RemedyIndex>>{{33, 247}, {129, 15}}));
}

// One id below the first rubric id and one above the last: both give an empty row.
TEST(GradeTable, HasNoRowOutsideTheIdRange) {
    EXPECT_TRUE(GetGradeRow(1075).empty());
    EXPECT_TRUE(GetGradeRow(1211).empty());
}

} // namespace
} // namespace dravontile
