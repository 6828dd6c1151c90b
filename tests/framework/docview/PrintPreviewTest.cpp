// Print preview inside the main frame: one empty page for a view that draws
// nothing, its bar's buttons, one or two pages as the application remembers,
// the keyboard kept to the preview and given back, printing from the
// preview, a preview without a printer, and the preview ending with its
// document window or the program. The printer is a PDF file
// supplied as the default printer.

#include "ModalWatch.h"
#include "PdfPages.h"
#include "StubPrinter.h"
#include "StubPrintingView.h"
#include "StubShellFixture.h"

#include "framework/core/StandardCommands.h"
#include "framework/docview/PreviewView.h"
#include "framework/printing/PrinterDefaults.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

namespace dravontile {
namespace {

using test::WhenModal;

// A printing view holding one text box.
class TextBoxView : public CStubPrintingView {
public:
    static inline const CRuntimeClass runtimeClass{"TextBoxView", &CStubPrintingView::runtimeClass,
                                                   &CreateObjectOf<TextBoxView>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void OnInitialUpdate() override {
        CStubPrintingView::OnInitialUpdate();
        m_box = new QLineEdit(GetSafeWidget());
        m_box->show();
    }
    QLineEdit* m_box = nullptr; // owned by the view's widget
};

class PrintPreviewTest : public StubShellFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
    }
    void TearDown() override {
        StubShellFixture::TearDown();
        CPrinterDefaults::SetProbe({});
    }

    // A default printer that writes the PDF file; false: no default printer.
    void SetDefaultPrinter(bool present) { UseStubDefaultPrinter(m_pdf, present); }
    CPreviewView* Preview() const { return CPreviewView::FromFrame(Main()); }
    TextBoxView* ActiveView() const {
        CFrameWnd* frame = Main()->GetActiveFrame();
        return frame != nullptr ? dynamic_cast<TextBoxView*>(frame->GetActiveView()) : nullptr;
    }

    QTemporaryDir m_folder;
    QString m_pdf;
};

TEST_F(PrintPreviewTest, ShowsOneEmptyPageInsideTheMainFrame) {
    SetDefaultPrinter(true);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetSafeWidget()->window(), Main()->GetSafeWidget());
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
    EXPECT_EQ(m_app.GetPrintSession().m_previewPages, 2);
    EXPECT_EQ(preview->GetPreviewWidget()->viewMode(), QPrintPreviewWidget::FacingPagesView);

    // Zoom In: actual size, then twice that; Zoom Out back to the whole page.
    QPrintPreviewWidget* area = preview->GetPreviewWidget();
    QPushButton* zoomIn = preview->GetButton(CPreviewView::ZoomInButton);
    QPushButton* zoomOut = preview->GetButton(CPreviewView::ZoomOutButton);
    EXPECT_EQ(area->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_FALSE(zoomOut->isEnabled());
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_EQ(area->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(area->zoomFactor(), 1.0);
    EXPECT_TRUE(zoomIn->isEnabled());
    EXPECT_TRUE(zoomOut->isEnabled());
    EXPECT_FALSE(pages->isEnabled());
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(area->zoomFactor(), 2.0);
    EXPECT_FALSE(zoomIn->isEnabled());
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(area->zoomFactor(), 1.0);
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    EXPECT_EQ(area->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_FALSE(zoomOut->isEnabled());
    EXPECT_TRUE(pages->isEnabled());

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(Preview(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next preview starts with two pages.
    Command(ID_FILE_PRINT_PREVIEW);
    preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetButton(CPreviewView::NumPageButton)->text(), "&One Page");
    EXPECT_EQ(preview->GetPreviewWidget()->viewMode(), QPrintPreviewWidget::FacingPagesView);
    // Escape closes it too.
    QTest::keyClick(preview->GetButton(CPreviewView::ZoomInButton), Qt::Key_Escape);
    EXPECT_EQ(Preview(), nullptr);
}

TEST_F(PrintPreviewTest, KeepsTheKeyboardAndGivesItBackToTheSameView) {
    SetDefaultPrinter(true);
    ASSERT_TRUE(Start(&TextBoxView::runtimeClass));
    Show();
    TextBoxView* first = ActiveView();
    ASSERT_NE(first, nullptr);
    Command(ID_FILE_NEW);
    TextBoxView* second = ActiveView();
    ASSERT_NE(second, first);
    // Back to the first document, the focus on its text box.
    auto* firstWindow = qobject_cast<QMdiSubWindow*>(first->GetParentFrame()->GetSafeWidget());
    Area()->setActiveSubWindow(firstWindow);
    first->m_box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first->m_box);

    auto* window = qobject_cast<QMainWindow*>(Main()->GetSafeWidget());
    ASSERT_NE(window, nullptr);
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // No menu bar, no toolbar; the preview has the focus.
    EXPECT_TRUE(window->menuWidget()->isHidden());
    EXPECT_TRUE(window->findChild<QToolBar*>()->isHidden());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == preview->GetSafeWidget() || preview->GetSafeWidget()->isAncestorOf(focus))
        << focus->metaObject()->className();

    // Tab and Shift+Tab go round the page area and the bar's enabled
    // buttons, never out of the preview; keys reach neither the hidden view
    // nor the frame's accelerators and document-window keys.
    const std::size_t documents = DocumentCount();
    EXPECT_EQ(QApplication::focusWidget(), preview->GetPreviewWidget());
    EXPECT_EQ(preview->GetPreviewWidget()->accessibleName(), QStringLiteral("Page 1"));
    QStringList round;
    for (int i = 0; i < 6; ++i) {
        Press(Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        round << (button != nullptr ? button->text() : QStringLiteral("pages"));
    }
    EXPECT_EQ(round,
              (QStringList{"&Print...", "&Two Page", "Zoom &In", "&Close", "pages", "&Print..."}));
    Press(Qt::Key_X);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), preview->GetButton(CPreviewView::CloseButton));
    Press(Qt::Key_X);
    EXPECT_EQ(first->m_box->text(), QString());
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_F6, Qt::ControlModifier);
    Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(DocumentCount(), documents);
    EXPECT_EQ(Preview(), preview);
    EXPECT_EQ(Area()->activeSubWindow(), firstWindow);

    // Escape closes it at once: the same view active, the focus back where it was.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Preview(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->menuWidget()->isHidden());
    EXPECT_FALSE(window->findChild<QToolBar*>()->isHidden());
    EXPECT_EQ(Area()->activeSubWindow(), firstWindow);
    EXPECT_EQ(ActiveView(), first);
    EXPECT_EQ(QApplication::focusWidget(), first->m_box);
    // And the accelerators work again.
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(DocumentCount(), documents + 1);
}

TEST_F(PrintPreviewTest, PrintButtonPrintsThroughThePrintDialog) {
    SetDefaultPrinter(true);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(preview->GetButton(CPreviewView::PrintButton), Qt::LeftButton);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);
}

TEST_F(PrintPreviewTest, WithoutAPrinterAsksAndEndsAtOnceWhenCancelled) {
    SetDefaultPrinter(false);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(Preview(), nullptr);
}

TEST_F(PrintPreviewTest, ClosingThePreviewedWindowEndsThePreview) {
    SetDefaultPrinter(true);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(Preview(), nullptr);
}

TEST_F(PrintPreviewTest, EndingTheProgramDuringThePreviewClosesEverything) {
    SetDefaultPrinter(true);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Preview(), nullptr);
    // What the end of the event loop does: ExitInstance, then the main frame
    // destroyed with its document windows and the preview.
    m_app.ExitInstance();
    Main()->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

} // namespace
} // namespace dravontile
