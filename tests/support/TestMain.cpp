// main() for the in-process UI tests.
//
// Before Qt starts, HOME and the XDG folders are pointed at a fresh temporary
// folder, so no test reads or writes the user's real settings or data. Every
// test must leave no top-level window behind: after each test the deferred
// deletions are delivered and any window still alive is named, closed and
// counted, and the run then fails.

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int g_leakedWindows = 0;

void DeliverDeferredDeletes() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class LeakedWindowCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        DeliverDeferredDeletes();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            // Tooltip labels belong to Qt and hide themselves on a timer.
            if (qstrcmp(window->metaObject()->className(), "QTipLabel") == 0)
                continue;
            std::fprintf(stderr, "LEAKED WINDOW after %s.%s: %s \"%s\"\n", test.test_suite_name(),
                         test.name(), window->metaObject()->className(),
                         window->windowTitle().toLocal8Bit().constData());
            ++g_leakedWindows;
        }
        for (QWidget* window : windows)
            delete window;
    }
};

void PointHomeAt(const QString& root) {
    const std::string base = root.toStdString();
    const struct {
        const char* variable;
        const char* folder;
    } places[] = {{"HOME", "home"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_STATE_HOME", "state"},
                  {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& place : places) {
        const std::filesystem::path path = std::filesystem::path(base) / place.folder;
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv(place.variable, path.c_str(), 1);
    }
    // Data folders of other users and programs stay out of reach too.
    setenv("XDG_DATA_DIRS", (base + "/system-data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (base + "/system-config").c_str(), 1);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    PointHomeAt(scratch.path());
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LeakedWindowCheck);

    const int result = RUN_ALL_TESTS();
    if (g_leakedWindows > 0) {
        std::fprintf(stderr, "%d top-level window(s) leaked\n", g_leakedWindows);
        return 1;
    }
    return result;
}
