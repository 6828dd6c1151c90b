#include "NamedCase.h"

#include "framework/application/DesktopHandoff.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <optional>

namespace dravontile {

namespace {

// The wait of a program started for the desktop's request: 20 s unless the
// environment variable shortens it to a positive whole number of
// milliseconds.
struct WaitCase : test::NamedCase {
    std::optional<QByteArray> variable; // nullopt: unset
    int expectedMs;
};

const WaitCase kWaitCases[] = {
    {"Unset", std::nullopt, 20000},
    {"Empty", QByteArray(""), 20000},
    {"Shortened", QByteArray("2000"), 2000},
    {"OneMillisecond", QByteArray("1"), 1},
    {"Zero", QByteArray("0"), 20000},
    {"Negative", QByteArray("-5"), 20000},
    {"NotANumber", QByteArray("soon"), 20000},
    {"Fraction", QByteArray("1.5"), 20000},
};

class ShellRequestWait : public testing::TestWithParam<WaitCase> {
protected:
    void TearDown() override { qunsetenv("AFX_SHELL_REQUEST_WAIT_MS"); }
};

TEST_P(ShellRequestWait, IsTwentySecondsUnlessShortenedToAPositiveNumber) {
    const WaitCase& row = GetParam();
    if (row.variable)
        qputenv("AFX_SHELL_REQUEST_WAIT_MS", *row.variable);
    else
        qunsetenv("AFX_SHELL_REQUEST_WAIT_MS");
    EXPECT_EQ(CDesktopHandoff::ShellRequestWaitMs(), row.expectedMs);
}

INSTANTIATE_TEST_SUITE_P(Variable, ShellRequestWait, testing::ValuesIn(kWaitCases),
                         test::CaseName<WaitCase>);

} // namespace

} // namespace dravontile
