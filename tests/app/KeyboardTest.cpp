// The program's forms driven from the keyboard with real key events: new
// and opened forms have their first tab stop focused and take Enter and
// Space at once. How accelerators, print preview and the document-window
// keys treat keys is tested over stubs in tests/framework.

#include "AppRun.h"
#include "DialogAnswerer.h"
#include "PdfPages.h"
#include "StubPrinter.h"

#include "form/DravontileView.h"
#include "form/SymptomFormTemplate.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/docview/PreviewView.h"
#include "framework/printsupport/PrinterDefaults.h"
#include "knowledge/ScoreBoard.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>

namespace {

using namespace apptest;
using dravontile::test::DialogAnswerer;

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
        CInputMessageFilter::Install();
        // A default printer that writes a PDF file.
        UseStubDefaultPrinter(m_pdf);
    }
    void TearDown() override {
        CPrinterDefaults::SetProbe({});
        QDir::setCurrent(m_oldCurrent);
    }

    static QWidget* MainWidget(AppRun& run) {
        CMDIFrameWnd* frame = run.MainFrame();
        return frame != nullptr ? frame->GetSafeWidget() : nullptr;
    }
    // The control of the active form that has the keyboard focus, else the
    // main frame's window: where the user's keys go.
    static QWidget* KeyTarget(AppRun& run) {
        QWidget* main = MainWidget(run);
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == main ? focus : main;
    }
    // Shows the main frame and waits until it is the active window; also
    // what the window manager does once a dialog has closed.
    static void Show(AppRun& run) {
        QWidget* main = MainWidget(run);
        ASSERT_NE(main, nullptr);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    static CDravontileView* ActiveView(AppRun& run) {
        CMDIFrameWnd* main = run.MainFrame();
        CFrameWnd* frame = main != nullptr ? main->GetActiveFrame() : nullptr;
        return frame != nullptr ? dynamic_cast<CDravontileView*>(frame->GetActiveView()) : nullptr;
    }
    static QMdiArea* Area(AppRun& run) {
        CMDIFrameWnd* main = run.MainFrame();
        return main != nullptr ? main->GetMdiArea() : nullptr;
    }
    // The document window of `view`.
    static QMdiSubWindow* WindowOf(const CView* view) {
        CFrameWnd* frame = view != nullptr ? view->GetParentFrame() : nullptr;
        return frame != nullptr ? qobject_cast<QMdiSubWindow*>(frame->GetSafeWidget()) : nullptr;
    }
    // A key press, with its release, where the user's keys go.
    static void Press(AppRun& run, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(KeyTarget(run), key, modifiers);
        QApplication::processEvents();
    }

    QTemporaryDir m_folder;
    QString m_oldCurrent;
    QString m_pdf;
};

TEST_F(KeyboardTest, NewAndOpenedFormsHaveTheirFirstTabStopFocused) {
    const QString existing = m_folder.filePath(QStringLiteral("existing.dvn"));
    WriteBytes(existing, QByteArray());
    AppRun run({QStringLiteral("-Embedding")});
    ASSERT_TRUE(run.Started());
    Show(run);
    CDravontileView* first = ActiveView(run);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), first->GetDlgItem(IDC_ANALYZE));

    // Space on the focused ANALYZE with nothing selected: the message box.
    ASSERT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);
    {
        DialogAnswerer answerer([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        Press(run, Qt::Key_Space);
        EXPECT_EQ(answerer.Count(), 1);
    }
    Show(run);
    EXPECT_EQ(first->m_analysisText, QStringLiteral("You must select at least one symptom"));

    // A new form by Ctrl+N: Enter runs ANALYZE there at once.
    Press(run, Qt::Key_N, Qt::ControlModifier);
    CDravontileView* second = ActiveView(run);
    ASSERT_NE(second, first);
    EXPECT_EQ(QApplication::focusWidget(), second->GetDlgItem(IDC_ANALYZE));
    {
        DialogAnswerer answerer([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        Press(run, Qt::Key_Return);
        EXPECT_EQ(answerer.Count(), 1);
    }
    Show(run);
    EXPECT_EQ(second->m_analysisText, QStringLiteral("You must select at least one symptom"));

    // An opened form: Tab, Tab, Space ticks "14. Bloody", the first rubric.
    {
        DialogAnswerer answerer([&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(existing);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        Press(run, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(answerer.Count(), 1);
    }
    Show(run);
    CDravontileView* opened = ActiveView(run);
    ASSERT_NE(opened, second);
    EXPECT_EQ(QApplication::focusWidget(), opened->GetDlgItem(IDC_ANALYZE));
    Press(run, Qt::Key_Tab);
    Press(run, Qt::Key_Tab);
    Press(run, Qt::Key_Space);
    EXPECT_TRUE(GetScoreBoard().IsRubricSelected(1076));
    Press(run, Qt::Key_Space);
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);

    // Back to the first form: the focus is where it was left there.
    Area(run)->setActiveSubWindow(WindowOf(first));
    EXPECT_EQ(QApplication::focusWidget(), first->GetDlgItem(IDC_ANALYZE));
    // A click between the controls leaves it there.
    QTest::mouseClick(first->Page(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(QApplication::focusWidget(), first->GetDlgItem(IDC_ANALYZE));
    run.Exit();
}

TEST_F(KeyboardTest, AnAcceleratorPressPostedAgainAsTheAccessibilityBridgeDoesRunsNothing) {
    // What a run of the program shows of the commands' effects.
    struct State {
        std::size_t documents;
        qsizetype windows;
        QMdiSubWindow* active;
        int dialogs;
        bool operator==(const State&) const = default;
    };
    const struct {
        const char* name;
        Qt::Key key;
    } cases[] = {
        {"Ctrl+N", Qt::Key_N},
        {"Ctrl+F4", Qt::Key_F4},
        {"Ctrl+F6", Qt::Key_F6},
        {"Ctrl+O", Qt::Key_O},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        AppRun run({QStringLiteral("-Embedding")});
        ASSERT_TRUE(run.Started());
        Show(run);
        run.Command(ID_FILE_NEW);
        run.Command(ID_FILE_NEW); // three document windows
        DialogAnswerer answerer([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QMdiArea* area = Area(run);
        const auto now = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return State{run.Documents().size(), area->subWindowList().size(),
                         area->activeSubWindow(), answerer.Count()};
        };
        const State before = now();
        ASSERT_EQ(before.windows, 3);

        // The press from the window system, through the main window.
        QWindow* window = MainWidget(run)->windowHandle();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, test.key, Qt::ControlModifier);
        QApplication::processEvents();
        const State once = now();
        EXPECT_FALSE(once == before) << "the key did nothing";

        // The same press again, posted to the window as the bridge posts
        // the key presses it held for a listening assistive tool.
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, test.key, Qt::ControlModifier));
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyRelease, test.key, Qt::ControlModifier));
        QApplication::processEvents();
        EXPECT_TRUE(now() == once) << "the press ran its command again";

        // A new press of the same key runs its command again.
        if (test.key == Qt::Key_N) {
            QTest::keyClick(window, test.key, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(now().documents, once.documents + 1);
        }
        run.Exit();
    }
}

} // namespace
