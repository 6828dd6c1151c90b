#include "framework/application/WinApp.h"

#include "framework/resources/ResourceLookup.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <type_traits>

namespace dravontile {

namespace {

// The application takes no name: its title is what the program's string
// table says, so a second copy of it cannot drift.
static_assert(!std::is_constructible_v<CWinApp, const char*>);

TEST(WinAppTest, TheTitleIsStringAppTitleOfTheStringTable) {
    CWinApp app;
    EXPECT_EQ(AfxGetAppName(), QString());

    static constexpr StringResource kStrings[] = {{57344, "Sample Title"}};
    AfxSetStringTable(kStrings);
    EXPECT_EQ(app.GetAppName(), QStringLiteral("Sample Title"));
    EXPECT_EQ(AfxGetAppName(), QStringLiteral("Sample Title"));

    // The settings are named after it.
    app.SetRegistryKey(QStringLiteral("Sample Company"));
    app.LoadStdProfileSettings(4);
    app.GetPrintSession().m_previewPages = 2;
    app.SaveStdProfileSettings();
    EXPECT_TRUE(
        QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/Sample Company/Sample Title.conf")));
    AfxSetStringTable({});
}

} // namespace

} // namespace dravontile
