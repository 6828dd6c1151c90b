/*
 * Checks the remedy catalogue entry by entry: its index order with two gaps, lookup by index, the
 * remedies that share a score, and the exact text of labels. FindRemedy and OwnsAccumulator are
 * held against a walk over the whole catalogue, so lookup and listing must agree. The label counts
 * cover the full table, while a few labels are compared character by character.
 */
#include "knowledge/RemedyCatalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace dravontile {
namespace {

using namespace std::string_view_literals;

TEST(RemedyCatalogue, HoldsTheAssignedPositionsInIndexOrder) {
    const auto catalogue = GetRemedyCatalogue();
    ASSERT_EQ(catalogue.size(), 275u);
    RemedyIndex expected = 0;
    for (const RemedyEntry& entry : catalogue) {
        // Positions 47 and 153 are unassigned, so the walk steps over them: 275 entries plus 2
        // gaps end at 277.
        if (expected == 47 || expected == 153) {
            ++expected;
        }
        EXPECT_EQ(entry.index, expected);
        // Compares addresses: the lookup must return the catalogue's own entry, not a copy.
        EXPECT_EQ(FindRemedy(entry.index), &entry);
        ++expected;
    }
    EXPECT_EQ(expected, 277);
}

TEST(RemedyCatalogue, FindsNoEntryForUnassignedOrOutOfRangePositions) {
    // The two gaps, then values on either side of the valid range 0 to 276.
    for (const RemedyIndex index : {47, 153, -1, 277, 1000}) {
        EXPECT_EQ(FindRemedy(index), nullptr) << index;
        EXPECT_FALSE(OwnsAccumulator(index)) << index;
    }
    ASSERT_NE(FindRemedy(276), nullptr);
    EXPECT_EQ(FindRemedy(276)->label, "[Ammonium Mur 3C, 6X, 6C, 9X, 9C, 12X]");
}

TEST(RemedyCatalogue, SecondListingsReadTheFirstListingsAccumulator) {
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        // Only 218 and 225 read another remedy's score, those of 118 and 125. The rest name
        // themselves as source.
        const RemedyIndex expected = entry.index == 218   ? 118
                                     : entry.index == 225 ? 125
                                                          : entry.index;
        EXPECT_EQ(entry.scoreSource, expected) << entry.index;
        EXPECT_EQ(OwnsAccumulator(entry.index), expected == entry.index) << entry.index;
    }
    EXPECT_TRUE(FindRemedy(218)->label.starts_with("[Chininum Arsenicosum"));
    EXPECT_TRUE(FindRemedy(118)->label.starts_with("[Chininum Arsenicosum"));
    EXPECT_TRUE(FindRemedy(225)->label.starts_with("[Conium Maculatum"));
    EXPECT_TRUE(FindRemedy(125)->label.starts_with("[Conium Maculatum"));
}

// The shape every label has, and the counts of how labels end, as a check
// on the transcription of the whole table.
TEST(RemedyCatalogue, LabelsHaveTheirExactShape) {
    int endInBracket = 0;
    int endInTab = 0;
    int endInSpace = 0;
    for (const RemedyEntry& entry : GetRemedyCatalogue()) {
        const std::string_view label = entry.label;
        EXPECT_GE(label.size(), 33u) << entry.index;
        EXPECT_LE(label.size(), 47u) << entry.index;
        EXPECT_EQ(label.front(), '[') << entry.index;
        // Labels may end in tabs or spaces, which are skipped to find the closing bracket.
        const auto last = label.find_last_not_of(" \t");
        ASSERT_NE(last, std::string_view::npos);
        EXPECT_EQ(label[last], ']') << entry.index;
        for (const char c : label) {
            // Allows tabs and printable ASCII. A byte from 0x80 up fails whether char is signed or
            // not.
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f)) << entry.index;
        }
        switch (label.back()) {
        case ']':
            ++endInBracket;
            break;
        case '\t':
            ++endInTab;
            break;
        case ' ':
            ++endInSpace;
            break;
        default:
            ADD_FAILURE() << entry.index;
        }
    }
    // The three counts add up to 275, one ending for each label, so a trailing tab or space lost
    // in an edit shifts two of them.
    EXPECT_EQ(endInBracket, 137);
    EXPECT_EQ(endInTab, 128);
    EXPECT_EQ(endInSpace, 10);
}

TEST(RemedyCatalogue, KeepsTabsAndRunsOfSpacesInLabels) {
    struct Case {
        RemedyIndex index;
        std::string_view label;
    };
    // Labels with inner tabs, double spaces or trailing blanks, which an editor or formatter could
    // silently change.
    const Case cases[] = {
        {165, "[Lupulus                  3X, 3C, 6X]\t\t\t\t\t"sv},
        {105, "[Colocynthis\t     12X, 12C, 30X, 30C]\t\t"sv},
        {106, "[Cactus Grandflorus 6X, 6C, 12X, \t30C]"sv},
        {20, "[Colocynthus 6C, 9C, 12X, 12C, 30X, 30C]"sv},
        {6, "[Argentium Nit  6C, 12X, 12C, 30X, 30C] "sv},
        {34, "[Uranium Nitricum 12C, 30X, 30C]\t"sv},
        {3, "[Arnica Montana 4C,  6C, 9C, 12X, 12C,30C]"sv},
    };
    for (const Case& c : cases) {
        ASSERT_NE(FindRemedy(c.index), nullptr);
        EXPECT_EQ(FindRemedy(c.index)->label, c.label) << c.index;
    }
}

} // namespace
} // namespace dravontile
