// The program driven from the keyboard with real key events: every
// accelerator runs its command once per press, also when the command opens
// a dialog that is closed from the keyboard; new and opened forms take
// Enter and Space at once; print preview keeps the keyboard to itself; and
// of the document-window keys only the system's own work.

#include "AppRun.h"
#include "PdfPages.h"

#include "form/DravontileView.h"
#include "form/SymptomFormTemplate.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/printing/PreviewView.h"
#include "framework/printing/PrinterDefaults.h"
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
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>

namespace {

using namespace apptest;

// Answers every modal dialog that opens until it is destroyed, counting
// them; a dialog that comes back after being answered is counted again.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start(10);
    }
    int Count() const { return m_count; }
    QStringList Titles() const { return m_titles; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog == m_answering)
            return;
        // A dialog that keeps coming back fails the count, not the whole
        // run: past a few answers, every dialog is cancelled.
        if (m_count >= 4) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        m_answering = dialog;
        ++m_count;
        m_titles << dialog->windowTitle();
        // The next dialog may open without the event loop turning in
        // between, at the very same address.
        QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_answering = nullptr; });
        m_answer(dialog);
    }

    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
    QPointer<QDialog> m_answering;
    int m_count = 0;
    QStringList m_titles;
};

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
        CInputMessageFilter::Install();
        // A default printer that writes a PDF file.
        const QString pdf = m_pdf;
        CPrinterDefaults::SetProbe([pdf](QPrinter& printer, const QString&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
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

TEST_F(KeyboardTest, AnAcceleratorRunsItsDialogCommandOncePerPressHoweverTheDialogCloses) {
    enum class Closing { EscapeKey, ReturnKey };
    const struct {
        const char* name;
        Qt::Key key;
        Closing closing;
        const char* dialogTitle;
    } cases[] = {
        {"Ctrl+O, Escape", Qt::Key_O, Closing::EscapeKey, "Open"},
        {"Ctrl+O, Return on a file name", Qt::Key_O, Closing::ReturnKey, "Open"},
        {"Ctrl+S untitled, Escape", Qt::Key_S, Closing::EscapeKey, "Save As"},
        {"Ctrl+S untitled, Return", Qt::Key_S, Closing::ReturnKey, "Save As"},
        {"Ctrl+P, Escape", Qt::Key_P, Closing::EscapeKey, nullptr},
        {"Ctrl+P, Return", Qt::Key_P, Closing::ReturnKey, nullptr},
    };
    const QString existing = m_folder.filePath(QStringLiteral("existing.dvn"));
    WriteFile(existing, QByteArray());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(m_pdf);
        QFile::remove(m_folder.filePath(QStringLiteral("Dravon1.dvn")));
        AppRun run({QStringLiteral("-Embedding")});
        ASSERT_TRUE(run.Started());
        Show(run);
        // As if "Print to File" had been chosen before: printing writes the PDF.
        run.App().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
        run.App().GetPrinter()->setOutputFileName(m_pdf);

        DialogAnswerer answerer([&](QWidget* dialog) {
            if (test.closing == Closing::EscapeKey) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                // Set, not typed: a completion list would take the Return.
                if (test.key == Qt::Key_O)
                    edit->setText(existing);
                QTest::keyClick(edit, Qt::Key_Return);
                return;
            }
            // A print dialog that came back would ask before overwriting
            // the file of the first job: there is none.
            QFile::remove(m_pdf);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(KeyTarget(run), test.key, Qt::ControlModifier);
        QApplication::processEvents();

        EXPECT_EQ(answerer.Count(), 1)
            << answerer.Titles().join(QStringLiteral(", ")).toStdString();
        if (test.dialogTitle != nullptr && answerer.Count() > 0) {
            EXPECT_EQ(answerer.Titles().front(), QString::fromLatin1(test.dialogTitle));
        }
        const bool accepted = test.closing == Closing::ReturnKey;
        EXPECT_EQ(run.Documents().size(), test.key == Qt::Key_O && accepted ? 2u : 1u);
        if (test.key == Qt::Key_S) {
            EXPECT_EQ(QFile::exists(m_folder.filePath(QStringLiteral("Dravon1.dvn"))), accepted);
        }
        if (test.key == Qt::Key_P) {
            EXPECT_EQ(PdfPageCount(m_pdf), accepted ? 1 : -1);
        }
        run.Exit();
    }
}

TEST_F(KeyboardTest, NewAndOpenedFormsHaveTheirFirstTabStopFocused) {
    const QString existing = m_folder.filePath(QStringLiteral("existing.dvn"));
    WriteFile(existing, QByteArray());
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

TEST_F(KeyboardTest, PrintPreviewKeepsTheKeyboardAndGivesItBackToTheSameView) {
    AppRun run({QStringLiteral("-Embedding")});
    ASSERT_TRUE(run.Started());
    Show(run);
    CDravontileView* first = ActiveView(run);
    ASSERT_NE(first, nullptr);
    run.Command(ID_FILE_NEW);
    CDravontileView* second = ActiveView(run);
    ASSERT_NE(second, first);
    // Back to the first document, the focus on its analysis box.
    QMdiSubWindow* firstWindow = WindowOf(first);
    Area(run)->setActiveSubWindow(firstWindow);
    QWidget* box = first->GetDlgItem(IDC_ANALYSIS_BOX);
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);

    CMDIFrameWnd* frame = run.MainFrame();
    auto* window = qobject_cast<QMainWindow*>(MainWidget(run));
    ASSERT_NE(window, nullptr);
    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(frame);
    ASSERT_NE(preview, nullptr);
    // No menu bar, no toolbar; the preview has the focus.
    EXPECT_TRUE(window->menuWidget()->isHidden());
    EXPECT_TRUE(window->findChild<QToolBar*>()->isHidden());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == preview->GetSafeWidget() || preview->GetSafeWidget()->isAncestorOf(focus))
        << focus->metaObject()->className();

    // Tab and Shift+Tab go round the page area and the bar's enabled
    // buttons, never out of the preview; keys reach neither the hidden form
    // nor the frame's accelerators and document-window keys.
    const std::size_t documents = run.Documents().size();
    EXPECT_EQ(QApplication::focusWidget(), preview->GetPreviewWidget());
    EXPECT_EQ(preview->GetPreviewWidget()->accessibleName(), QStringLiteral("Page 1"));
    QStringList round;
    for (int i = 0; i < 6; ++i) {
        Press(run, Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        round << (button != nullptr ? button->text() : QStringLiteral("pages"));
    }
    EXPECT_EQ(round,
              (QStringList{"&Print...", "&Two Page", "Zoom &In", "&Close", "pages", "&Print..."}));
    Press(run, Qt::Key_Tab, Qt::ShiftModifier);
    Press(run, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), preview->GetButton(CPreviewView::CloseButton));
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);
    Press(run, Qt::Key_N, Qt::ControlModifier);
    Press(run, Qt::Key_F6, Qt::ControlModifier);
    Press(run, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(run.Documents().size(), documents);
    EXPECT_EQ(CPreviewView::FromFrame(frame), preview);
    EXPECT_EQ(Area(run)->activeSubWindow(), firstWindow);

    // Escape closes it at once: the same view active, the focus back where it was.
    Press(run, Qt::Key_Escape);
    EXPECT_EQ(CPreviewView::FromFrame(frame), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->menuWidget()->isHidden());
    EXPECT_FALSE(window->findChild<QToolBar*>()->isHidden());
    EXPECT_EQ(Area(run)->activeSubWindow(), firstWindow);
    EXPECT_EQ(ActiveView(run), first);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // And the accelerators work again.
    Press(run, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(run.Documents().size(), documents + 1);
    run.Exit();
}

TEST_F(KeyboardTest, OfTheDocumentWindowKeysOnlyTheSystemOnesWork) {
    AppRun run({QStringLiteral("-Embedding")});
    ASSERT_TRUE(run.Started());
    Show(run);
    run.Command(ID_FILE_NEW);
    QMdiArea* area = Area(run);
    ASSERT_EQ(area->subWindowList().size(), 2);
    QMdiSubWindow* second = area->activeSubWindow();
    ASSERT_NE(second, nullptr);

    // Qt's own keys do nothing: Ctrl+W, Ctrl+Tab, Ctrl+Shift+Tab.
    Press(run, Qt::Key_W, Qt::ControlModifier);
    Press(run, Qt::Key_Tab, Qt::ControlModifier);
    Press(run, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    Press(run, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(area->activeSubWindow(), second);

    // The system's: Ctrl+F6, Ctrl+Shift+F6, Ctrl+F4.
    Press(run, Qt::Key_F6, Qt::ControlModifier);
    QMdiSubWindow* first = area->activeSubWindow();
    EXPECT_NE(first, second);
    Press(run, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(area->activeSubWindow(), second);

    // The document window's system menu names Ctrl+F4 for Close, and none
    // of its items has a key of its own.
    QMenu* system = second->systemMenu();
    ASSERT_NE(system, nullptr);
    QStringList closeTexts;
    const QList<QAction*> items = system->actions();
    for (const QAction* item : items) {
        EXPECT_TRUE(item->shortcuts().isEmpty()) << item->text().toStdString();
        if (item->text().startsWith(QStringLiteral("&Close")))
            closeTexts << item->text();
    }
    EXPECT_EQ(closeTexts, QStringList{QStringLiteral("&Close\tCtrl+F4")});

    Press(run, Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area->subWindowList().size(), 1);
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
