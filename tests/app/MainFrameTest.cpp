// The main frame's shell: menu bars switched with the document windows,
// command enabling on menus, toolbar and accelerators, status-bar prompts,
// lock-key panes, captions, and the failure of a bar.

#include "ShellFixture.h"

#include "app/DravontileDoc.h"
#include "form/DravontileView.h"
#include "framework/docview/RecentFileList.h"
#include "framework/core/LockKeyState.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/core/StandardCommands.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace dravontile {
namespace {

// Drives a started main frame through its menus, toolbar, status bar and document windows and
// checks what a user would see. The tests call Start() before touching the frame, then act on it
// with commands, mouse and key events, or emit aboutToShow themselves to refresh a popup without
// opening it. Closed windows are flushed as deferred deletes and Idle() runs before results that
// depend on them are read. ArrangeTest derives from this class for the tile and cascade layouts,
// while MainFrameFailureTest stands apart and builds its own frame, since there the creation has
// to fail.
class MainFrameTest : public ShellFixture {
protected:
    // Goes from the command to its toolbar action and from there to the widget that shows it. The
    // result is null if the action has no QToolButton, so pass only commands that have a button.
    QToolButton* Button(UINT command) const {
        QToolBar* bar = Main()->GetToolBar().GetToolBarCtrl();
        return qobject_cast<QToolButton*>(
            bar->widgetForAction(Main()->GetToolBar().GetButtonAction(command)));
    }
    QString Message() const { return Main()->GetStatusBar().GetMessageText(); }
    // The message once the status bar shows "Ready" again, as it does when a
    // menu has closed: the event loop runs until then, at most five seconds.
    QString MessageOnceReady() const {
        // The wait's result is dropped on purpose: on a timeout the text still showing is
        // returned, and the caller's comparison then fails with that text in its output.
        static_cast<void>(
            QTest::qWaitFor([this] { return Message() == QLatin1String("Ready"); }, 5000));
        return Message();
    }
    // Opens popup `title` with a click on its menu bar title, as the user does.
    QMenu* OpenFromMenuBar(const QString& title) {
        // The frame has to be shown first, so that the menu bar is laid out and the click below
        // has a real title rectangle to land on.
        Main()->ShowWindow(SW_SHOW);
        auto* bar = Main()->GetSafeWidget()->findChild<QMenuBar*>();
        QMenu* popup = Popup(title);
        // A title the current menu bar lacks gives null here, before its menu action would be
        // dereferenced for the click.
        if (popup == nullptr)
            return nullptr;
        // actionGeometry() is in the menu bar's own coordinates, which is also what mouseClick()
        // expects for a click sent to the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(popup->menuAction()).center());
        // Callers get the popup only once it is exposed. A popup that never opens also gives null,
        // so one ASSERT_NE covers both failures.
        return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
    }
    void CloseAllDocumentWindows() {
        // The list is a copy, so closing windows inside the loop does not disturb the iteration.
        const QList<QMdiSubWindow*> windows = Area()->subWindowList();
        for (QMdiSubWindow* window : windows)
            window->close();
        // Windows deleted through deleteLater() go away only when this event type is delivered.
        // Sending it here removes them at once, and the idle pass after it works with the windows
        // that are really left.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Idle();
    }
};

// The program starts with one document window, so the full menu bar is expected first. Closing
// that window takes away Edit and Window, and a new one must bring both back.
TEST_F(MainFrameTest, MenuBarFollowsTheDocumentWindows) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window", "&Help"}));

    CloseAllDocumentWindows();
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View", "&Help"}));

    // Ctrl+N from the main frame brings a document window and its menu back.
    QTest::keyClick(Main()->GetSafeWidget(), Qt::Key_N, Qt::ControlModifier);
    Idle();
    ASSERT_EQ(Area()->subWindowList().size(), 1);
    // The closed window was Dravon1, and its number is not used again: the next new document is
    // Dravon2.
    EXPECT_EQ(Area()->subWindowList().front()->windowTitle(), QStringLiteral("Dravon2"));
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window", "&Help"}));
}

TEST_F(MainFrameTest, MenuItemsTextsAndSeparatorsOfTheDocumentMenu) {
    ASSERT_TRUE(Start());
    QMenu* file = Popup("&File");
    ASSERT_NE(file, nullptr);
    // Separators are recorded as "-" so that one list comparison checks the texts, their order and
    // the grouping. The part of a text after the tab is the shortcut shown beside the item.
    QStringList texts;
    const QList<QAction*> actions = file->actions();
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                                  "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view",
                                  "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    // The refresh must come before the checks on the recent-file item. With no recent files it
    // stays visible as a greyed placeholder.
    emit file->aboutToShow();
    QAction* recent = Item(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_TRUE(recent->isVisible());
}

TEST_F(MainFrameTest, RecentFilesReplaceThePlaceholderInBothFileMenus) {
    ASSERT_TRUE(Start());
    // The files are added in the order a, b, c, and the menu lists the latest first, so c.dvn is
    // expected as number 1.
    for (const char* path : {"/tmp/a.dvn", "/tmp/b.dvn", "/tmp/c.dvn"})
        m_app.AddToRecentFileList(QString::fromLatin1(path));
    // Round 0 checks the File menu shown with a document window, round 1 the one shown without.
    // The popup is looked up anew each round because the menu bar is switched in between.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            CloseAllDocumentWindows();
        QMenu* file = Popup("&File");
        emit file->aboutToShow();
        emit file->aboutToShow(); // rebuilt, not added twice
        // Only visible items count, so a hidden placeholder or unused slot does not matter. The
        // last four texts must then be the three files and Exit; an entry added twice would push
        // one of them out.
        QStringList texts;
        const QList<QAction*> actions = file->actions();
        for (const QAction* action : actions)
            if (action->isVisible() && !action->isSeparator())
                texts << action->text();
        EXPECT_EQ(texts.mid(texts.size() - 4),
                  (QStringList{"&1 /tmp/c.dvn", "&2 /tmp/b.dvn", "&3 /tmp/a.dvn", "E&xit"}))
            << round;
        EXPECT_EQ(Item(file, ID_FILE_MRU_FILE1)->statusTip(),
                  QStringLiteral("Open this document: /tmp/c.dvn"));
    }
}

TEST_F(MainFrameTest, CommandsNobodyAnswersAreGreyedOnMenusAndToolbar) {
    ASSERT_TRUE(Start());
    // With a document window: the Edit items stay greyed.
    QMenu* edit = Popup("&Edit");
    ASSERT_NE(edit, nullptr);
    // Item states are brought up to date when the popup is about to show, so this comes before
    // reading isEnabled().
    emit edit->aboutToShow();
    for (UINT command : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Item(edit, command)->isEnabled()) << command;
    for (UINT command : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_APP_ABOUT})
        EXPECT_TRUE(Button(command)->isEnabled()) << command;
    for (UINT command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Button(command)->isEnabled()) << command;
    QMenu* window = Popup("&Window");
    emit window->aboutToShow();
    for (UINT command : {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        EXPECT_TRUE(Item(window, command)->isEnabled()) << command;

    // Without one: only New, Open and About of the toolbar remain.
    CloseAllDocumentWindows();
    // Lists the expected state of each button separately, so a button wrongly left enabled is
    // caught as well as one wrongly greyed.
    const struct {
        UINT command;
        bool enabled;
    } buttons[] = {{ID_FILE_NEW, true},    {ID_FILE_OPEN, true},  {ID_FILE_SAVE, false},
                   {ID_EDIT_CUT, false},   {ID_EDIT_COPY, false}, {ID_EDIT_PASTE, false},
                   {ID_FILE_PRINT, false}, {ID_APP_ABOUT, true}};
    for (const auto& button : buttons)
        EXPECT_EQ(Button(button.command)->isEnabled(), button.enabled) << button.command;
    QMenu* file = Popup("&File");
    emit file->aboutToShow();
    EXPECT_TRUE(Item(file, ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Item(file, ID_APP_EXIT)->isEnabled());
    EXPECT_FALSE(Item(file, ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(MainFrameTest, ViewMenuChecksAndTogglesTheBars) {
    ASSERT_TRUE(Start());
    QMenu* view = Popup("&View");
    emit view->aboutToShow();
    QAction* toolbar = Item(view, ID_VIEW_TOOLBAR);
    QAction* statusBar = Item(view, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(statusBar->isChecked());

    toolbar->trigger();
    // The check mark is refreshed when the menu is about to show, so the signal is sent again
    // after the toggle and before isChecked() is read.
    emit view->aboutToShow();
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false whenever
    // the frame around it is not on screen.
    EXPECT_TRUE(Main()->GetToolBar().GetSafeWidget()->isHidden());
    EXPECT_FALSE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_FALSE(Main()->GetToolBar().GetSafeWidget()->isHidden());
    auto* window = qobject_cast<QMainWindow*>(Main()->GetSafeWidget());
    // A bar shown again must return to the top dock area and still be free to dock on any side or
    // float.
    EXPECT_EQ(window->toolBarArea(Main()->GetToolBar().GetToolBarCtrl()), Qt::TopToolBarArea);
    EXPECT_EQ(Main()->GetToolBar().GetToolBarCtrl()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(Main()->GetToolBar().GetToolBarCtrl()->isFloatable());
}

TEST_F(MainFrameTest, CtrlCInTheAnalysisBoxCopiesNothing) {
    ASSERT_TRUE(Start());
    auto* view = static_cast<CDravontileView*>(Main()->GetActiveFrame()->GetActiveView());
    auto* box = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(1001));
    ASSERT_NE(box, nullptr);
    // The box gets text and a full selection, so that a copy would have something to put on the
    // clipboard.
    box->setPlainText(QStringLiteral("Sepia\t200"));
    box->selectAll();
    box->setFocus();
    // Known text is put on the clipboard just before the keys are pressed. If it is still there
    // afterwards, neither key copied anything.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+Insert is the other common copy shortcut and must be blocked too.
    QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(MainFrameTest, ToolbarButtonsCarryTooltipsAndPromptsTheStatusBar) {
    ASSERT_TRUE(Start());
    QToolButton* open = Button(ID_FILE_OPEN);
    EXPECT_EQ(open->toolTip(), QStringLiteral("Open"));
    EXPECT_EQ(Message(), QStringLiteral("Ready"));
    QTest::mouseMove(open);
    // The Enter and Leave events are sent directly, so the prompt does not depend on the window
    // system reporting the pointer over the button.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(open, &enter);
    EXPECT_EQ(Message(), QStringLiteral("Open an existing document"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    EXPECT_EQ(Message(), QStringLiteral("Ready"));
}

TEST_F(MainFrameTest, MenuPromptsIncludingSystemMenuAndWindowList) {
    ASSERT_TRUE(Start());
    QMenu* file = OpenFromMenuBar("&File");
    ASSERT_NE(file, nullptr);
    QAction* newItem = Item(file, ID_FILE_NEW);
    QTest::mouseMove(file, file->actionGeometry(newItem).center());
    EXPECT_EQ(Message(), QStringLiteral("Create a new document"));
    // Index 5 is the first separator, after New, Open, Close, Save and Save As at 0 to 4. Pointing
    // at it must empty the message rather than keep the prompt of the item before.
    QAction* separator = file->actions().at(5);
    ASSERT_TRUE(separator->isSeparator());
    QTest::mouseMove(file, file->actionGeometry(separator).center());
    EXPECT_EQ(Message(), QString());
    file->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    QMenu* window = OpenFromMenuBar("&Window");
    ASSERT_NE(window, nullptr);
    const QList<QAction*> actions = window->actions();
    // The window list ends the Window menu. With a single document window the last action is
    // therefore its entry, checked because that window is active.
    QAction* entry = actions.last();
    EXPECT_EQ(entry->text(), QStringLiteral("&1 Dravon1"));
    EXPECT_TRUE(entry->isChecked());
    QTest::mouseMove(window, window->actionGeometry(entry).center());
    EXPECT_EQ(Message(), QStringLiteral("Activate this window"));
    window->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    QMdiSubWindow* child = Area()->subWindowList().front();
    // Maximised first, because Restore is of use only for a window that is not at its normal size.
    child->showMaximized();
    child->showSystemMenu();
    QMenu* system = child->systemMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
    QAction* restore = nullptr;
    const QList<QAction*> systemItems = system->actions();
    // The mnemonic "&" is stripped from a copy of the text, so the item is found wherever the
    // mnemonic stands and the action itself stays unchanged.
    for (QAction* action : systemItems)
        if (action->text().remove('&') == QStringLiteral("Restore"))
            restore = action;
    ASSERT_NE(restore, nullptr);
    QTest::mouseMove(system, system->actionGeometry(restore).center());
    EXPECT_EQ(Message(), QStringLiteral("Restore the window to normal size"));
    system->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));
}

TEST_F(MainFrameTest, LockKeyPanesShowTheStateAndKeepTheirWidth) {
    // Set before Start() so that the panes already show these states when first read: Caps Lock
    // on, the middle key off, Scroll Lock on.
    CLockKeyState::SetSource([] { return LockKeys{true, false, true}; });
    ASSERT_TRUE(Start());
    CStatusBar& bar = Main()->GetStatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    // Measured while the pane shows "CAP", to be compared once it is blank. A pane that shrank
    // with its text would make the others shift.
    const int capsWidth = bar.GetPane(1)->width();
    EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("CAP"));
    EXPECT_EQ(bar.GetPaneText(2), QString());
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("SCRL"));
    CLockKeyState::SetSource([] { return LockKeys{}; });
    Idle();
    EXPECT_EQ(bar.GetPaneText(1), QString());
    EXPECT_EQ(bar.GetPane(1)->width(), capsWidth);
    EXPECT_GE(capsWidth, bar.GetPane(1)->fontMetrics().horizontalAdvance(QStringLiteral("CAP")));
    // The source is static and outlives this test, so it is reset here to keep the faked keys out
    // of later tests.
    CLockKeyState::SetSource({});
}

TEST_F(MainFrameTest, CaptionsNormalMaximisedAndWithASecondWindow) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Dravontile - Dravon1"));
    QMdiSubWindow* first = Area()->subWindowList().front();
    first->showMaximized();
    Idle();
    // A maximised document window puts its title in brackets in the frame's caption; restoring it
    // takes them away.
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Dravontile - [Dravon1]"));
    first->showNormal();
    Idle();
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Dravontile - Dravon1"));

    // This opens a second window on the same document rather than a new document, so both titles
    // get a number after a colon. Once one of the two is closed, the other loses its suffix.
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_NEW, CN_COMMAND));
    Idle();
    const QList<QMdiSubWindow*> windows = Area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Dravon1:1"));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Dravon1:2"));
    windows[1]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Idle();
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Dravon1"));

    CloseAllDocumentWindows();
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Dravontile"));
}

TEST(MainFrameFailureTest, AFailingToolbarEndsCreationWithADebugLineOnly) {
    // No fixture starts the program here, so the resources that LoadFrame() needs are registered
    // by hand.
    CDravontileApp::RegisterResources();
    auto* frame = new CMainFrame;
    // Has to be set before LoadFrame(), which then meets a bitmap path that does not exist while
    // it creates the toolbar.
    frame->m_toolBarBitmapPath = QStringLiteral(":/no/such/toolbar.bmp");
    // The capture encloses LoadFrame() alone. The line is searched for within the output, so other
    // messages on stderr do not break the test.
    testing::internal::CaptureStderr();
    const BOOL created =
        frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(created);
    EXPECT_NE(output.find("Failed to create toolbar\n"), std::string::npos);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    frame->DestroyWindow();
}

TEST_F(MainFrameTest, OpensAtTheDefaultSizeWhereverTheWindowSystemPlacesIt) {
    ASSERT_TRUE(Start());
    const QWidget* frame = Main()->GetSafeWidget();
    // Three quarters of the offscreen platform's 800 x 800 work area, so that
    // title bar and borders fit around it; no place asked for.
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(frame->size(), QSize(600, 600));
    // Qt sets WA_Moved once a window is given a position. Its absence shows that the placing was
    // left to the window system.
    EXPECT_FALSE(frame->testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(frame->isMaximized());
}

TEST_F(MainFrameTest, NewDocumentWindowsCascadeInSight) {
    ASSERT_TRUE(Start());
    // Two more windows join the one from the start, which gives the three needed to compare two
    // successive steps.
    for (int i = 0; i < 2; ++i) {
        Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_NEW, CN_COMMAND));
        Idle();
    }
    const QList<QMdiSubWindow*> windows = Area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 3);
    // The offset is measured, not assumed: it must be positive, equal in both directions and the
    // same from the second window to the third.
    const QPoint step = windows[1]->pos() - windows[0]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(windows[2]->pos() - windows[1]->pos(), step);
    for (const QMdiSubWindow* window : windows)
        EXPECT_TRUE(Area()->viewport()->rect().contains(window->geometry().center()))
            << window->windowTitle().toStdString();
    CloseAllDocumentWindows();
}

TEST_F(MainFrameTest, GreyedItemsAreHighlightedWithTheirPromptsButNotCarriedOut) {
    ASSERT_TRUE(Start());
    QMenu* edit = OpenFromMenuBar("&Edit");
    ASSERT_NE(edit, nullptr);
    // Open, nothing highlighted yet: an empty pane.
    EXPECT_EQ(edit->activeAction(), nullptr);
    EXPECT_EQ(Message(), QString());
    const struct {
        UINT command;
        const char* prompt;
    } greyed[] = {{ID_EDIT_UNDO, "Undo the last action"},
                  {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard"},
                  {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard"},
                  {ID_EDIT_PASTE, "Insert Clipboard contents"}};
    for (const auto& item : greyed) {
        QAction* action = Item(edit, item.command);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        const QRect place = edit->actionGeometry(action);
        // Taken before the pointer reaches the item, as the picture the highlighted one must
        // differ from.
        const QImage plain = edit->grab(place).toImage();
        QTest::mouseMove(edit, place.center());
        EXPECT_EQ(edit->activeAction(), action) << item.command;
        EXPECT_NE(edit->grab(place).toImage(), plain) << item.command; // drawn highlighted
        EXPECT_EQ(Message(), QString::fromLatin1(item.prompt));
    }
    // The keyboard reaches them too.
    QTest::keyClick(edit, Qt::Key_Up);
    // The loop ended on Paste, so one Up leads to Copy. The highlight must stop there although
    // Copy is greyed.
    EXPECT_EQ(edit->activeAction(), Item(edit, ID_EDIT_COPY));
    EXPECT_EQ(Message(), QStringLiteral("Copy the selection and put it on the Clipboard"));
    edit->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    // The "Recent File" placeholder of a program that never opened a file.
    QMenu* file = OpenFromMenuBar("&File");
    ASSERT_NE(file, nullptr);
    // Opening a menu empties the pane until an item is highlighted, so the prompt read further
    // down can only come from the placeholder.
    EXPECT_EQ(Message(), QString());
    QAction* placeholder = Item(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    ASSERT_FALSE(placeholder->isEnabled());
    QTest::mouseMove(file, file->actionGeometry(placeholder).center());
    EXPECT_EQ(Message(), QStringLiteral("Open this document"));
    file->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));
}

TEST_F(MainFrameTest, WindowListShowsATitleWithAnAmpersandAsItIs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("R&D.dvn"));
    {
        // An empty file is enough to open. The block closes it before the program reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(Start());
    ASSERT_NE(m_app.OpenDocumentFile(path), nullptr);
    Idle();
    QMenu* window = Popup("&Window");
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    const QList<QAction*> actions = window->actions();
    QStringList entries;
    // Window entries are told from the menu's other items by their command number, 65280 or
    // higher. An action without a number converts to 0 and is left out.
    for (const QAction* action : actions)
        if (action->data().toUInt() >= 65280u)
            entries << action->text();
    // "&&" is a literal "&": the entries read "1 Dravon1" and "2 R&D.dvn".
    EXPECT_EQ(entries, (QStringList{"&1 Dravon1", "&2 R&&D.dvn"}));
}

// The document windows' outer rectangles, in creation order.
class ArrangeTest : public MainFrameTest {
protected:
    // `count` document windows in all, the last one made active.
    QList<QMdiSubWindow*> Windows(int count) {
        // Counts the windows already open, so Windows(5) after Windows(2) adds three. The result
        // is in creation order, which differs from the stacking order once windows are activated.
        while (Area()->subWindowList().size() < count) {
            Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_NEW, CN_COMMAND));
            Idle();
        }
        return Area()->subWindowList(QMdiArea::CreationOrder);
    }
    // The viewport is the space the windows are laid out in, without the area's own frame or
    // scroll bars.
    QSize Client() const { return Area()->viewport()->size(); }
};

TEST_F(ArrangeTest, TileStacksTheWindowsAcrossTheFullWidth) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    const QList<QMdiSubWindow*> two = Windows(2);
    // One window starts maximised to check that tiling first brings it back to normal size.
    two[0]->showMaximized();
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_TILE_HORZ, CN_COMMAND));
    const int width = Client().width();
    // Integer division: a height of 501 gives rows of 250 and leaves one pixel at the bottom
    // uncovered.
    const int half = Client().height() / 2;
    // The active (front) window on top, the other below it.
    const QMdiSubWindow* front = Area()->subWindowList(QMdiArea::StackingOrder).last();
    const QMdiSubWindow* back = front == two[0] ? two[1] : two[0];
    EXPECT_FALSE(two[0]->isMaximized());
    EXPECT_EQ(front->geometry(), QRect(0, 0, width, half));
    EXPECT_EQ(back->geometry(), QRect(0, half, width, half));

    // Five windows: two columns, two rows in the first and three in the last.
    const QList<QMdiSubWindow*> five = Windows(5);
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_TILE_HORZ, CN_COMMAND));
    QList<QRect> rectangles;
    for (const QMdiSubWindow* window : five)
        rectangles << window->geometry();
    // Sorted by column, then from top to bottom, because the test checks the places filled and not
    // which window gets which.
    std::sort(rectangles.begin(), rectangles.end(), [](const QRect& a, const QRect& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    // The client size has not changed, so `half` from above still holds for the first column. With
    // a height of 500, `third` is 166 and the last row of the second column starts at 332.
    const int column = Client().width() / 2;
    const int third = Client().height() / 3;
    EXPECT_EQ(rectangles,
              (QList<QRect>{QRect(0, 0, column, half), QRect(0, half, column, half),
                            QRect(column, 0, column, third), QRect(column, third, column, third),
                            QRect(column, 2 * third, column, third)}));
    CloseAllDocumentWindows();
}

TEST_F(ArrangeTest, CascadeStaggersWindowsAsLargeAsTheAreaLessTheStagger) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    const QList<QMdiSubWindow*> windows = Windows(3);
    // Shrunk and moved around first.
    for (QMdiSubWindow* window : windows)
        window->setGeometry(40, 30, 200, 150);
    // The middle window is chosen, not the newest one, so the test notices if cascading merely
    // restacked the windows in creation order.
    QMdiSubWindow* active = windows[1];
    Area()->setActiveSubWindow(active);
    active->raise();
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_CASCADE, CN_COMMAND));

    const QList<QMdiSubWindow*> stacked = Area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 3);
    EXPECT_EQ(stacked.last(), active); // the active window stays in front
    const int step = stacked[1]->x() - stacked[0]->x();
    EXPECT_GT(step, 0);
    // The stagger is read from the result, and the size must leave room for two steps. With a step
    // of 20 in a 600 x 500 area each window is 560 x 460; the third stands at (40, 40) and its
    // last pixel is (599, 499).
    const QSize size = Client() - QSize(2 * step, 2 * step);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stacked[i]->geometry(), QRect(QPoint(i * step, i * step), size)) << i;
    // The front window reaches the area's bottom right.
    EXPECT_EQ(stacked.last()->geometry().bottomRight(),
              QPoint(Client().width() - 1, Client().height() - 1));
    CloseAllDocumentWindows();
}

} // namespace
} // namespace dravontile
