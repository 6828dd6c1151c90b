// Print preview inside the main frame: one empty page for a view that draws
// nothing, its bar's buttons, one or two pages as the application remembers,
// the keyboard kept to the preview and given back, printing from the
// preview, a preview without a printer, Two Page's pairs, Enter on the
// buttons, the pages' text for assistive tools, and the preview ending with its
// document window or the program. The printer is a PDF file
// supplied as the default printer.

#include "FileBytes.h"
#include "ModalWatch.h"
#include "PdfPages.h"
#include "StubPrinter.h"
#include "StubPrintingView.h"
#include "StubShellFixture.h"
#include "TextPagesView.h"

#include "framework/core/StandardCommands.h"
#include "framework/docview/PreviewView.h"
#include "framework/printsupport/PrinterDefaults.h"

#include <QAccessible>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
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

using test::ReadBytes;
using test::WhenModal;
using test::WriteBytes;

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
    // With a default printer, the preview of a shown view of `pages` text
    // pages; null when the program or the preview did not start.
    CPreviewView* PreviewOfTextPages(int pages) {
        SetDefaultPrinter(true);
        TextPagesView::s_pages = pages;
        if (!Start(&TextPagesView::runtimeClass))
            return nullptr;
        Show();
        Command(ID_FILE_PRINT_PREVIEW);
        return Preview();
    }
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
    // The focused page area is framed in the highlight colour.
    const auto frameColour = [&] {
        const QImage image = preview->GetPreviewWidget()->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    const QColor highlight = preview->GetPreviewWidget()->palette().color(QPalette::Highlight);
    EXPECT_EQ(frameColour(), highlight);
    QStringList round;
    for (int i = 0; i < 6; ++i) {
        Press(Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        round << (button != nullptr ? button->text() : QStringLiteral("pages"));
    }
    EXPECT_EQ(round,
              (QStringList{"&Print...", "&Two Page", "Zoom &In", "&Close", "pages", "&Print..."}));
    EXPECT_NE(frameColour(), highlight); // the focus on a button: no frame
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

// With printers but no default one the Print dialog asks which, offering
// no file; cancelled, the preview ends at once. With no printer at all
// nothing is asked: the preview shows the paper set up.
TEST_F(PrintPreviewTest, WithoutADefaultPrinterAsksForOneAndNeverForAFile) {
    SetDefaultPrinter(false);
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    CPrinterDefaults::SetLister([] {
        return CPrinterDefaults::PrinterList{{QStringLiteral("Lab")}, QString()};
    });
    auto offered = std::make_shared<QStringList>();
    auto came = WhenModal([offered](QWidget* dialog) {
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < printers->count(); ++i)
                *offered << printers->itemText(i);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(came->came);
    EXPECT_FALSE(offered->contains(QStringLiteral("Print to File (PDF)")))
        << offered->join(", ").toStdString();
    EXPECT_EQ(Preview(), nullptr);

    CPrinterDefaults::SetLister([] { return CPrinterDefaults::PrinterList{}; });
    m_app.GetPrintSession().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    m_app.GetPrintSession().GetPrinter()->setOutputFileName(m_pdf);
    WriteBytes(m_pdf, "kept");
    Command(ID_FILE_PRINT_PREVIEW); // a dialog or a question left open would hang here
    EXPECT_NE(Preview(), nullptr);
    EXPECT_EQ(ReadBytes(m_pdf), "kept");
    CPrinterDefaults::SetLister({});
}

// Two Page shows 1|2, then 3|4; the page area's name and, for assistive
// tools, its text say which pages show.
TEST_F(PrintPreviewTest, TwoPageShowsOneAndTwoSideBySideAndTellsTheirText) {
    CPreviewView* preview = PreviewOfTextPages(4);
    ASSERT_NE(preview, nullptr);
    QPrintPreviewWidget* area = preview->GetPreviewWidget();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(area);
    ASSERT_NE(reader, nullptr);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    const auto shown = [reader, text] {
        return reader->text(QAccessible::Name) + QStringLiteral(": ") +
               text->text(0, text->characterCount());
    };
    const QString page1 = "Page 1, line 1\nPage 1, line 2\nPage 1, line 3\nPage 1, line 4\n"
                          "Page 1, line 5\n";
    EXPECT_EQ(reader->role(), QAccessible::Document);
    EXPECT_TRUE(shown().startsWith("Page 1: " + page1)) << shown().toStdString();
    EXPECT_EQ(preview->GetPageCount(), 4);

    QTest::mouseClick(preview->GetButton(CPreviewView::NumPageButton), Qt::LeftButton);
    EXPECT_EQ(preview->GetPageCount(), 4);
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    EXPECT_TRUE(shown().startsWith("Pages 1-2: " + page1)) << shown().toStdString();
    EXPECT_TRUE(shown().contains("\n\nPage 2, line 1\n")) << shown().toStdString();
    // On the screen: the job's pages 1 and 2 side by side, nothing on their
    // left or above; the page area holds Qt's pages in order.
    auto* view = area->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    const auto onScreen = [view] {
        QStringList places;
        const QRect viewport = view->viewport()->rect();
        const QList<QGraphicsItem*> items = view->scene()->items(Qt::AscendingOrder);
        for (int i = 0; i < items.size(); ++i) {
            const QPoint centre =
                view->mapFromScene(items[i]->sceneBoundingRect()).boundingRect().center();
            if (items[i]->isVisible() && viewport.contains(centre))
                places << QStringLiteral("%1 at %2")
                              .arg(i)
                              .arg(centre.x() < viewport.center().x() ? "left" : "right");
        }
        return places.join(", ");
    };
    EXPECT_EQ(onScreen(), "1 at left, 2 at right");
    QTest::mouseClick(preview->GetButton(CPreviewView::NextButton), Qt::LeftButton);
    EXPECT_EQ(preview->GetCurrentPage(), 3);
    EXPECT_TRUE(shown().startsWith("Pages 3-4: Page 3, line 1\n")) << shown().toStdString();
    EXPECT_EQ(onScreen(), "3 at left, 4 at right");
    EXPECT_FALSE(preview->GetButton(CPreviewView::NextButton)->isEnabled());
    QTest::mouseClick(preview->GetButton(CPreviewView::NumPageButton), Qt::LeftButton);
    EXPECT_TRUE(shown().startsWith("Page 3: Page 3, line 1\n")) << shown().toStdString();
}

// Enter presses each button of the bar as a click does; Return too.
TEST_F(PrintPreviewTest, EnterPressesEachButton) {
    CPreviewView* preview = PreviewOfTextPages(3);
    ASSERT_NE(preview, nullptr);
    QPrintPreviewWidget* area = preview->GetPreviewWidget();
    const auto state = [&] {
        CPreviewView* now = Preview();
        if (now == nullptr)
            return QStringLiteral("closed");
        return QStringLiteral("page %1, %2, zoom %3")
            .arg(now->GetCurrentPage())
            .arg(now->GetButton(CPreviewView::NumPageButton)->text())
            .arg(area->zoomMode() == QPrintPreviewWidget::FitInView
                     ? QStringLiteral("fit")
                     : QString::number(area->zoomFactor()));
    };
    const struct {
        CPreviewView::Button button;
        Qt::Key key;
        const char* after;
    } rows[] = {
        {CPreviewView::NextButton, Qt::Key_Enter, "page 2, &Two Page, zoom fit"},
        {CPreviewView::PrevButton, Qt::Key_Return, "page 1, &Two Page, zoom fit"},
        {CPreviewView::NumPageButton, Qt::Key_Enter, "page 1, &One Page, zoom fit"},
        {CPreviewView::NumPageButton, Qt::Key_Return, "page 1, &Two Page, zoom fit"},
        {CPreviewView::ZoomInButton, Qt::Key_Enter, "page 1, &Two Page, zoom 1"},
        {CPreviewView::ZoomOutButton, Qt::Key_Enter, "page 1, &Two Page, zoom fit"},
        {CPreviewView::CloseButton, Qt::Key_Enter, "closed"},
    };
    for (const auto& row : rows) {
        QPushButton* button = preview->GetButton(row.button);
        SCOPED_TRACE(button->text().toStdString());
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, row.key);
        EXPECT_EQ(state(), row.after);
    }

    // Print...: the Print dialog, once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Command(ID_FILE_PRINT_PREVIEW);
    preview = Preview();
    ASSERT_NE(preview, nullptr);
    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    preview->GetButton(CPreviewView::PrintButton)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview->GetButton(CPreviewView::PrintButton), Qt::Key_Enter);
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
