// Printing and print preview through the whole program: the Print command
// with its dialog, the direct print command on the default printer, and the
// preview inside the main frame. The printer is a PDF file throughout, set
// up the way a practitioner without a printer would (Print to File) or
// supplied as the "default printer".

#include "AppRun.h"
#include "PdfPages.h"

#include "framework/printing/PreviewView.h"
#include "framework/printing/PrinterDefaults.h"
#include "framework/core/StandardCommands.h"

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace apptest;

// The number of page objects in a PDF file; -1 when there is no file.
class PrintingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
    }
    void TearDown() override { CPrinterDefaults::SetProbe({}); }

    // A default printer that writes the PDF file; false: no default printer.
    void SetDefaultPrinter(bool present) {
        const QString pdf = m_pdf;
        CPrinterDefaults::SetProbe([pdf, present](QPrinter& printer, const QString&) {
            if (!present)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    }

    QTemporaryDir m_folder;
    QString m_pdf;
};

TEST_F(PrintingTest, PrintShowsThePrintDialogAndPrintsOneEmptyPage) {
    SetDefaultPrinter(false); // as on a machine with no printer at all
    AppRun run({});
    ASSERT_TRUE(run.Started());
    // "Print to File (PDF)" chosen before, as the dialog remembers it.
    run.App().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    run.App().GetPrinter()->setOutputFileName(m_pdf);

    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);
}

TEST_F(PrintingTest, CancelledPrintDialogPrintsNothing) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(PrintingTest, DirectPrintTakesTheDefaultPrinterOrAsksWhenThereIsNone) {
    AppRun run({});
    ASSERT_TRUE(run.Started());

    SetDefaultPrinter(true);
    run.Command(ID_FILE_PRINT_DIRECT); // no dialog: a dialog left open would hang here
    EXPECT_EQ(PdfPageCount(m_pdf), 1);

    QFile::remove(m_pdf);
    SetDefaultPrinter(false);
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(came->came);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(PrintingTest, PreviewShowsOneEmptyPageInsideTheMainFrame) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    CMDIFrameWnd* frame = run.MainFrame();
    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetSafeWidget()->window(), frame->GetSafeWidget());
    EXPECT_EQ(preview->GetPageCount(), 1);
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    EXPECT_FALSE(QFile::exists(m_pdf)); // previewing prints nothing

    QPushButton* close = preview->GetButton(CPreviewView::CloseButton);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(close->statusTip(), "Close print preview mode");
    EXPECT_FALSE(preview->GetButton(CPreviewView::NextButton)->isEnabled());
    EXPECT_FALSE(preview->GetButton(CPreviewView::PrevButton)->isEnabled());

    // One or two pages at once: the choice is the application's "PreviewPages".
    QPushButton* pages = preview->GetButton(CPreviewView::NumPageButton);
    EXPECT_EQ(pages->text(), "&Two Page");
    QTest::mouseClick(pages, Qt::LeftButton);
    EXPECT_EQ(pages->text(), "&One Page");
    EXPECT_EQ(run.App().m_nNumPreviewPages, 2);
    EXPECT_EQ(preview->GetPreviewWidget()->viewMode(), QPrintPreviewWidget::FacingPagesView);

    QTest::mouseClick(preview->GetButton(CPreviewView::ZoomInButton), Qt::LeftButton);
    EXPECT_EQ(preview->GetZoomState(), 1);
    EXPECT_FALSE(pages->isEnabled());
    QTest::mouseClick(preview->GetButton(CPreviewView::ZoomOutButton), Qt::LeftButton);
    EXPECT_EQ(preview->GetZoomState(), 0);

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(CPreviewView::FromFrame(frame), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next preview starts with two pages.
    run.Command(ID_FILE_PRINT_PREVIEW);
    preview = CPreviewView::FromFrame(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetNumPages(), 2);
    // Escape closes it too.
    QTest::keyClick(preview->GetButton(CPreviewView::ZoomInButton), Qt::Key_Escape);
    EXPECT_EQ(CPreviewView::FromFrame(frame), nullptr);
}

TEST_F(PrintingTest, PreviewPrintButtonPrintsThroughThePrintDialog) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(run.MainFrame());
    ASSERT_NE(preview, nullptr);
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    QTest::mouseClick(preview->GetButton(CPreviewView::PrintButton), Qt::LeftButton);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(CPreviewView::FromFrame(run.MainFrame()), nullptr);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);
}

TEST_F(PrintingTest, PreviewWithoutAPrinterAsksAndEndsAtOnceWhenCancelled) {
    SetDefaultPrinter(false);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(CPreviewView::FromFrame(run.MainFrame()), nullptr);
}

TEST_F(PrintingTest, PrintSetupShowsThePrinterSetUpDialog) {
    AppRun run({});
    ASSERT_TRUE(run.Started());
    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Print Setup");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);
}

TEST_F(PrintingTest, ClosingThePreviewedWindowEndsThePreview) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    run.Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(CPreviewView::FromFrame(run.MainFrame()), nullptr);
    run.Command(ID_FILE_CLOSE);
    EXPECT_EQ(CPreviewView::FromFrame(run.MainFrame()), nullptr);
}

TEST_F(PrintingTest, EndingTheProgramDuringThePreviewClosesEverything) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    run.Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(CPreviewView::FromFrame(run.MainFrame()), nullptr);
    run.Exit(); // the frame, its document windows and the preview all go
    EXPECT_EQ(run.App().m_pMainWnd, nullptr);
}

} // namespace
