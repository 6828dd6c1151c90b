// Soak run: memory over many maximised document windows opened and closed in
// one program, as a user working through a day of cases does. Judges nothing:
// prints the resident set size after the first window (the start) and after
// the last, and the difference per window. Memory that grows with every
// window (icons, menus, widgets left behind) shows as a difference far above
// zero.
//
//   dravontile_window_soak [WINDOWS]      WINDOWS maximised windows (1000)
//
// Offscreen unless QT_QPA_PLATFORM says otherwise; HOME and the XDG folders
// point into a temporary folder.

#include "app/DravontileApp.h"
#include "bench/QtBenchmarkRun.h"
#include "framework/core/StandardCommands.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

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

// Opens one document window, maximised, and closes it again.
void OpenAndClose(CMDIFrameWnd& main) {
    main.OnCmdMsg(ID_FILE_NEW, CN_COMMAND);
    QCoreApplication::processEvents();
    if (CWnd* frame = main.GetActiveFrame(); frame != nullptr && frame != &main) {
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        QCoreApplication::processEvents();
        frame->DestroyWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    const CQtBenchmarkRun run;
    if (!run.IsReady())
        return 1;
    const long windows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    long startKb = 0;
    {
        CDravontileApp app;
        if (!app.InitInstance() || windows < 2) {
            std::fprintf(stderr, "start-up failed\n");
            return 1;
        }
        auto* main = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
        main->GetActiveFrame()->DestroyWindow();
        QCoreApplication::processEvents();
        OpenAndClose(*main);
        startKb = ResidentKilobytes();
        for (long i = 1; i < windows; ++i)
            OpenAndClose(*main);
        const long endKb = ResidentKilobytes();
        std::printf("maximised windows %ld: RSS at start %ld kB, at end %ld kB, %.2f kB a window\n",
                    windows, startKb, endKb,
                    static_cast<double>(endKb - startKb) / static_cast<double>(windows - 1));
        app.CloseAllDocuments();
        main->DestroyWindow();
    }
    return 0;
}
