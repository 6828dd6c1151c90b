// Time to open a document file, from the file name to the document window
// with its form shown, for an empty file and for a (sparse) 4 GiB file: the
// two must cost the same, since opening reads nothing of the file.

#include "app/DravontileApp.h"
#include "framework/docview/Document.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <unistd.h>

namespace {

using namespace dravontile;

void OpenDocument(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("case.dvn"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot create the file");
            return;
        }
    }
    if (::truncate(QFile::encodeName(path).constData(), static_cast<off_t>(state.range(0))) != 0) {
        state.SkipWithError("cannot size the file");
        return;
    }
    CDravontileApp app;
    app.SetCommandLine({});
    if (!app.InitInstance()) {
        state.SkipWithError("start-up failed");
        return;
    }
    auto* main = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    QCoreApplication::processEvents();

    for (auto _ : state) {
        CDocument* doc = app.OpenDocumentFile(path);
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (doc == nullptr) {
            state.SkipWithError("open failed");
            break;
        }
        doc->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // No ExitInstance: the benchmark leaves the user's settings alone.
    app.CloseAllDocuments();
    main->DestroyWindow();
}
BENCHMARK(OpenDocument)->Arg(0)->Arg(4LL << 30)->Unit(benchmark::kMillisecond);

} // namespace
