// Scores and weights as text: the round-trip form of the chart, hundredths on
// paper.

#include "engine/TextFormat.h"

#include <gtest/gtest.h>

namespace dravontile {
namespace {

// Checks two ways of writing a double against one table: rounded to hundredths, and in the
// shortest digits that read back as the same value. Sums show the difference, since 1.66 added
// three times is 4.9799999999999995 yet prints as 4.98.
TEST(TextFormat, ScoresInHundredthsAndInTheirShortestForm) {
    const struct {
        const char* name;
        double value;
        // Trailing zeros are dropped, so 1.5 is not 1.50, and a tiny negative must give 0, not -0.
        const char* hundredths;
        const char* shortest;
    } cases[] = {
        {"three times 1.66", 1.66 + 1.66 + 1.66, "4.98", "4.9799999999999995"},
        {"a whole weight", 2.0, "2", "2"},
        {"a weight", 1.66, "1.66", "1.66"},
        {"1.33 + 1.0", 1.33 + 1.0, "2.33", "2.33"},
        {"tenths only", 1.5, "1.5", "1.5"},
        {"a residue of 2^-52", 2.220446049250313e-16, "0", "2.220446049250313e-16"},
        {"a negative residue", -2.220446049250313e-16, "0", "-2.220446049250313e-16"},
        {"nothing", 0.0, "0", "0"},
        {"every rubric's weight at 2", 270.0, "270", "270"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ToHundredthsText(test.value), test.hundredths);
        EXPECT_EQ(ToShortestText(test.value), test.shortest);
    }
}

} // namespace
} // namespace dravontile
