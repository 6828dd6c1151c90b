/*
 * Checks that rubric numbers, ids, labels and sections fit together. Numbers follow the
 * catalogue's order from 1, ids do not, and FindRubric must lead from an id back to the same
 * entry. The sections must split the numbers into unbroken ranges that agree with the section
 * stored in each rubric.
 */
#include "knowledge/RubricCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dravontile {
namespace {

TEST(RubricCatalogue, PairsNumbersAndIdsOneToOne) {
    const auto rubrics = GetRubricCatalogue();
    ASSERT_EQ(rubrics.size(), kRubricCount);
    std::set<RubricId> ids;
    for (std::size_t i = 0; i < rubrics.size(); ++i) {
        EXPECT_EQ(rubrics[i].number, static_cast<int>(i) + 1);
        EXPECT_GE(rubrics[i].id, kFirstRubricId);
        EXPECT_LE(rubrics[i].id, kLastRubricId);
        ids.insert(rubrics[i].id);
        EXPECT_EQ(FindRubric(rubrics[i].id), &rubrics[i]);
        // Every label starts with its number and a full stop.
        EXPECT_TRUE(rubrics[i].label.starts_with(std::to_string(rubrics[i].number) + "."))
            << rubrics[i].label;
    }
    // The set drops duplicates, so a full count proves that no two rubrics share an id.
    EXPECT_EQ(ids.size(), kRubricCount);

    struct Case {
        int number;
        RubricId id;
    };
    // Ids do not follow the numbers: number 1 has 1116 while number 14 has 1076. These pairs catch
    // swapped ids, which the checks above would let through.
    for (const Case c :
         {Case{1, 1116}, Case{14, 1076}, Case{53, 1077}, Case{34, 1078}, Case{135, 1210}}) {
        EXPECT_EQ(rubrics[static_cast<std::size_t>(c.number - 1)].id, c.id) << c.number;
    }
}

TEST(RubricCatalogue, FindsNoRubricOutsideTheIdRange) {
    // 1075 and 1211 lie directly outside the range 1076 to 1210; the others lie further away.
    for (const RubricId id : {1075u, 1211u, 1000u, 0u, 1253u}) {
        EXPECT_EQ(FindRubric(id), nullptr) << id;
    }
}

TEST(RubricCatalogue, KeepsEveryCharacterOfALabel) {
    const auto rubrics = GetRubricCatalogue();
    // Index is number minus 1, so 84 holds rubric 85. Its trailing space makes the length 22, not
    // 21.
    EXPECT_EQ(rubrics[84].label, "85. Sexual excitement ");
    EXPECT_EQ(rubrics[84].label.size(), 22u);
    EXPECT_EQ(rubrics[8].label, "9.  Stains Stiff");
    EXPECT_EQ(rubrics[125].label, "126.Shoots upward");
    EXPECT_EQ(rubrics[89].label, "90. Urine , frequent desire");
    EXPECT_EQ(rubrics[115].label.back(), ' ');
    EXPECT_EQ(FindRubric(1078)->label, "34. Brown");
}

TEST(RubricCatalogue, SectionsCoverTheNumbersInFormOrder) {
    const auto sections = GetRubricSections();
    ASSERT_EQ(sections.size(), kRubricSectionCount);
    const char* const names[] = {"Type",
                                 "Variety",
                                 "Color",
                                 "Nature",
                                 "Smell",
                                 "Sensations",
                                 "Modalities/Aggravation",
                                 "Stage of life",
                                 "Concomitant"};
    int next = 1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].name, names[i]);
        EXPECT_EQ(static_cast<std::size_t>(sections[i].section), i);
        EXPECT_EQ(&GetRubricSection(sections[i].section), &sections[i]);
        // Each section must start where the one before it ended, which rules out gaps and
        // overlaps.
        EXPECT_EQ(sections[i].first, next);
        EXPECT_GE(sections[i].last - sections[i].first + 1, 7);
        next = sections[i].last + 1;
    }
    // One past the last number, so the sections end at 135.
    EXPECT_EQ(next, 136);
    // The section stored in a rubric and the section's own range are separate data and must agree.
    for (const RubricEntry& rubric : GetRubricCatalogue()) {
        const RubricSectionEntry& section = GetRubricSection(rubric.section);
        EXPECT_GE(rubric.number, section.first) << rubric.label;
        EXPECT_LE(rubric.number, section.last) << rubric.label;
    }
}

} // namespace
} // namespace dravontile
