// Soak run: memory over many maximised document windows opened and closed in
// one program, as a user working through a day of cases does: the first
// document window maximised, then again and again Ctrl+N (the new window
// comes up maximised, as the one before it is) and Ctrl+F4, real key
// presses into the main window, each one followed by the event loop's idle
// time (menus, captions, bars brought up to date). Judges nothing: prints
// the resident set size after a tenth of the windows (the start, once the
// caches that fill once are full) and after the last, and the difference
// per window in between. Memory that grows with every
// window (icons, menus, widgets left behind) shows as a difference far above
// zero.
//
//   dravontile_window_soak [WINDOWS]      WINDOWS maximised windows (3000)
//
// Offscreen unless QT_QPA_PLATFORM says otherwise; HOME and the XDG folders
// point into a temporary folder.

#include "app/DravontileApp.h"
#include "app/SplashWindow.h"
#include "bench/QtBenchmarkRun.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace dravontile;

// The resident set size of this process in kB (VmRSS), 0 when unknown.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

// Runs `step` from the event loop until it returns false, the loop idling
// (and so waiting, with the program's idle updates) between two steps.
void RunSteps(const std::function<bool()>& step) {
    QEventLoop loop;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (!step())
            loop.quit();
    });
    timer.start(0);
    loop.exec();
}

// The number of document windows in `main`.
qsizetype WindowCount(const CMDIFrameWnd& main) {
    const QMdiArea* area = main.GetMdiArea();
    return area != nullptr ? area->subWindowList().size() : 0;
}

bool ActiveIsMaximised(const CMDIFrameWnd& main) {
    const CMDIChildWnd* child = main.MDIGetActive();
    return child != nullptr && child->SubWindow() != nullptr && child->SubWindow()->isMaximized();
}

} // namespace

int main(int argc, char** argv) {
    const CQtBenchmarkRun run;
    if (!run.IsReady())
        return 1;
    const long windows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3000;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    int status = 0;
    {
        CDravontileApp app;
        CInputMessageFilter::Install(); // as AfxWinMain does: the keys reach the accelerators
        if (!app.InitInstance() || windows < 2) {
            std::fprintf(stderr, "start-up failed\n");
            return 1;
        }
        auto* main = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
        QWidget* mainWidget = main->GetSafeWidget();
        mainWidget->activateWindow();
        if (!QTest::qWaitForWindowActive(mainWidget)) {
            std::fprintf(stderr, "the main window did not become active\n");
            return 1;
        }
        // A key press closes the splash picture once it shows.
        const bool shown = QTest::qWaitFor([] {
            const CSplashWindow* splash = CSplashWindow::GetActiveSplash();
            return splash == nullptr ||
                   (splash->GetSafeWidget() != nullptr && splash->GetSafeWidget()->isVisible());
        });
        QTest::keyClick(mainWidget, Qt::Key_Shift);
        if (!shown ||
            !QTest::qWaitFor([] { return CSplashWindow::GetActiveSplash() == nullptr; })) {
            std::fprintf(stderr, "the splash picture did not go\n");
            return 1;
        }
        main->GetActiveFrame()->ShowWindow(SW_SHOWMAXIMIZED);

        // Each window: Ctrl+N, then Ctrl+F4 once it shows, maximised, then
        // the next once it has gone.
        long opened = 0;
        long startKb = 0;
        // Caches that fill once (fonts, style pixmaps, the menus' first
        // builds) fill over the first windows; the start is measured after
        // a tenth of them.
        const long warmUp = std::max(1L, windows / 10);
        bool closing = false;
        bool failed = false;
        RunSteps([&] {
            const qsizetype count = WindowCount(*main);
            if (closing) {
                if (count == 2)
                    return true; // deleted later, from the event loop
                closing = false;
                if (opened == warmUp)
                    startKb = ResidentKilobytes();
                if (opened == windows)
                    return false;
                QTest::keyClick(mainWidget, Qt::Key_N, Qt::ControlModifier);
                ++opened;
                return true;
            }
            if (count == 1 && opened == 0) {
                QTest::keyClick(mainWidget, Qt::Key_N, Qt::ControlModifier);
                ++opened;
                return true;
            }
            if (count != 2 || !ActiveIsMaximised(*main)) {
                failed = true;
                return false;
            }
            QTest::keyClick(mainWidget, Qt::Key_F4, Qt::ControlModifier);
            closing = true;
            return true;
        });
        const long endKb = ResidentKilobytes();
        if (failed) {
            std::fprintf(stderr, "window %ld did not open maximised beside the first\n", opened);
            status = 1;
        } else {
            std::printf(
                "maximised windows %ld: RSS after %ld of them %ld kB, after all %ld kB, %.2f kB a "
                "window\n",
                windows, warmUp, startKb, endKb,
                static_cast<double>(endKb - startKb) / static_cast<double>(windows - warmUp));
        }
        app.CloseAllDocuments();
        main->DestroyWindow();
    }
    return status;
}
