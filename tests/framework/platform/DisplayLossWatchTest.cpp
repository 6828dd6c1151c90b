#include "framework/platform/DisplayLossWatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace dravontile {

namespace {

TEST(DisplayLossWatch, KnowsQtsMessagesOfABrokenConnection) {
    const struct {
        const char* message;
        bool lost;
    } rows[] = {
        {"The X11 connection broke (error 1). Did the X11 server die?", true},
        {"The X11 connection broke: I/O error (code 1)", true},
        {"The Wayland connection broke. Did the Wayland compositor die?", true},
        {"The Wayland connection experienced a fatal error: Protocol error", true},
        {"qt.qpa.xcb: could not connect to display", false},
        {"QPixmap::scaled: Pixmap is a null pixmap", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CDisplayLossWatch::IsConnectionLoss(row.message), row.lost)
            << (row.message != nullptr ? row.message : "(null)");
}

// What a process does while a watch lives, in a child process: its exit
// status and whether the watch's handler ran (it writes a file).
struct Outcome {
    int status;
    bool handled;
    bool operator==(const Outcome&) const = default;
};

Outcome RunChild(void (*act)()) {
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("handled"));
    const pid_t child = ::fork();
    if (child == 0) {
        {
            CDisplayLossWatch watch([marker] {
                QFile file(marker);
                static_cast<void>(file.open(QIODevice::WriteOnly));
            });
            act();
        }
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, QFile::exists(marker)};
}

// Qt's line of a broken connection and an exit() from inside (Xlib's
// handler) end the process at once with status 1 after the handler; other
// messages change nothing, nor does the watch's end.
TEST(DisplayLossWatch, EndsTheProgramAfterItsHandler) {
    EXPECT_EQ(RunChild([] {
                  qWarning("The X11 connection broke (error 1). Did the X11 server die?");
                  ::_exit(7);
              }),
              (Outcome{1, true}));
    EXPECT_EQ(RunChild([] {
                  qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                  ::_exit(7);
              }),
              (Outcome{1, true}));
    EXPECT_EQ(RunChild([] { std::exit(0); }), (Outcome{1, true}));
    EXPECT_EQ(RunChild([] { qWarning("an ordinary warning"); }), (Outcome{0, false}));
    EXPECT_EQ(RunChild([] {}), (Outcome{0, false}));
}

} // namespace

} // namespace dravontile
