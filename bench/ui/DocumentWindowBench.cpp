// Time to create one document window with its form: from File New to the
// form shown (document, child frame, view, 148 controls realised, initial
// update, the window shown and its pending events delivered).

#include "app/DravontileApp.h"
#include "framework/core/StandardCommands.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace dravontile;

void NewDocumentWindow(benchmark::State& state) {
    CDravontileApp app;
    if (!app.InitInstance()) {
        state.SkipWithError("start-up failed");
        return;
    }
    auto* main = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    main->GetActiveFrame()->DestroyWindow();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        main->OnCmdMsg(ID_FILE_NEW, CN_COMMAND);
        QCoreApplication::processEvents();

        state.PauseTiming();
        main->GetActiveFrame()->DestroyWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    app.CloseAllDocuments();
    main->DestroyWindow();
}
BENCHMARK(NewDocumentWindow)->Unit(benchmark::kMillisecond);

} // namespace
