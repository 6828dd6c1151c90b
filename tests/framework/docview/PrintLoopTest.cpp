// The framework's print job: the order of a view's printing hooks, the page
// count (one page when the view sets none), and the printer chosen without a
// dialog.

#include "PdfPages.h"
#include "StubPrinter.h"
#include "framework/core/StandardCommands.h"
#include "framework/docview/View.h"
#include "framework/printing/DC.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintSession.h"
#include "framework/printsupport/PrinterDefaults.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace dravontile;

// Logs each hook with its page number, so that a whole job can be compared as one list. It draws
// nothing; the pages counted in the PDF come from the job itself.
class RecordingView : public CView {
public:
    explicit RecordingView(UINT maxPage) : m_maxPage(maxPage) {}

    BOOL OnPreparePrinting(CPrintInfo* info) override {
        m_calls << "prepare";
        // Zero leaves the page count unset. Otherwise it is set before DoPreparePrinting receives
        // the info.
        if (m_maxPage != 0)
            info->SetMaxPage(m_maxPage);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_calls << "begin"; }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        // Logged before the base class runs, so the entry shows the page number as the loop passed
        // it.
        m_calls << QStringLiteral("dc %1").arg(info->m_nCurPage);
        CView::OnPrepareDC(dc, info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        m_calls << QStringLiteral("print %1").arg(info->m_nCurPage);
        // Checked inside the hook because these conditions concern the running job and could not
        // be seen after it.
        EXPECT_TRUE(dc->IsPrinting());
        EXPECT_TRUE(dc->GetPainter()->isActive());
        EXPECT_FALSE(info->m_rectDraw.isEmpty());
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls << "end"; }

    QStringList m_calls;

private:
    UINT m_maxPage;
};

// Without a page count the loop still prepares page 2, then ends without printing it: "dc 2" is
// followed by "end". With a count of 3 it stops after "print 3" and there is no "dc 4".
TEST(PrintLoopTest, HooksInOrderAndOnePageWithoutAPageCount) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    UseStubDefaultPrinter(pdf);
    CPrintSession session;

    const struct {
        const char* name;
        UINT maxPage;
        QStringList calls;
        int pages;
    } rows[] = {
        {"no page count", 0, {"prepare", "begin", "dc 1", "print 1", "dc 2", "end"}, 1},
        {"three pages",
         3,
         {"prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "dc 3", "print 3", "end"},
         3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A file left by the job before could otherwise supply the page count for a job that wrote
        // nothing.
        QFile::remove(pdf);
        RecordingView view(row.maxPage);
        view.OnFilePrint(ID_FILE_PRINT_DIRECT);
        EXPECT_EQ(view.m_calls, row.calls);
        EXPECT_EQ(PdfPageCount(pdf), row.pages);
    }

    // A printer chosen in a dialog is kept for direct printing, even where the
    // system has no default printer.
    CPrinterDefaults::SetProbe([](QPrinter&, const QString&) { return false; });
    // From here the probe finds no default printer, so the one page expected below depends on the
    // printer the session already holds.
    session.SetPrinterChosen();
    QFile::remove(pdf);
    RecordingView direct(0);
    direct.OnFilePrint(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    // The probe is set on the class, not on an object, and would otherwise stay in force for later
    // tests.
    CPrinterDefaults::SetProbe({});
    session.ReleasePrinter();
}

} // namespace
