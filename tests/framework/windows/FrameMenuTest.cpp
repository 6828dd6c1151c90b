// The frame's menus: the menu bar switched with the document windows, the
// recent files in place of their placeholder, commands nobody answers greyed
// on menus and toolbar, the status-bar prompts of menu items (the system
// menu's and the window list's included) and the window list's entries.

#include "StubShellFixture.h"

#include "framework/core/StandardCommands.h"
#include "framework/windows/MenuItemAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace dravontile {
namespace {

// Drives a stub application through its menus, toolbar and status bar and compares what they show
// with literal texts and states. A test starts the application first, which opens one document
// window, Case1, and then works on that window's menus or closes it to see the frame's own. Where
// a menu is only looked up, the test emits aboutToShow itself, standing in for the opening that
// refreshes items. Where prompts, highlights or drawing matter, the menu is really opened, because
// the mouse needs laid-out items to move over. Idle() follows changes whose effects the frame
// takes up in its idle moment.
class FrameMenuTest : public StubShellFixture {};

TEST_F(FrameMenuTest, MenuBarFollowsTheDocumentWindows) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window"}));

    CloseAllDocumentWindows();
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View"}));

    // Ctrl+N from the main frame brings a document window and its menu back.
    QTest::keyClick(Main()->GetSafeWidget(), Qt::Key_N, Qt::ControlModifier);
    Idle();
    ASSERT_EQ(Area()->subWindowList().size(), 1);
    // The number is not reused: Case1 is already closed, yet the new document is Case2.
    EXPECT_EQ(Area()->subWindowList().front()->windowTitle(), QStringLiteral("Case2"));
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window"}));
}

// A frame that shows with no document window and no idle moment before
// shows its own menu, made as it shows.
TEST_F(FrameMenuTest, AFrameShownWithoutDocumentsShowsItsOwnMenu) {
    ASSERT_TRUE(Start());
    // The order matters: the documents go first, then the frame, and the application's pointer is
    // cleared so that it does not refer to the destroyed frame while a new one is built.
    m_app.CloseAllDocuments();
    Main()->DestroyWindow();
    m_app.m_pMainWnd = nullptr;
    auto* main = new CStubMainFrame;
    ASSERT_TRUE(main->LoadFrame(stub::kMainFrameId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                                nullptr));
    m_app.m_pMainWnd = main;
    // Loading the frame leaves the menu bar empty. Keep Idle() out from here to the second check,
    // since the test has to show that ShowWindow alone makes the menu.
    EXPECT_EQ(MenuTitles(), QStringList());
    main->ShowWindow(SW_SHOW);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View"}));
}

TEST_F(FrameMenuTest, RecentFilesReplaceThePlaceholderInBothFileMenus) {
    ASSERT_TRUE(Start());
    // The paths are only put on the list and not opened, so the files need not exist. The last one
    // added comes first: a, b, c are listed as c, b, a.
    for (const char* path : {"/tmp/a.cse", "/tmp/b.cse", "/tmp/c.cse"})
        m_app.AddToRecentFileList(QString::fromLatin1(path));
    // Round 0 reads the File menu of the document window, round 1 the frame's own after the
    // windows are closed. The menu is looked up again in each round because the menu bar has been
    // switched in between.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            CloseAllDocumentWindows();
        QMenu* file = Popup("&File");
        emit file->aboutToShow();
        emit file->aboutToShow(); // rebuilt, not added twice
        QStringList texts;
        const QList<QAction*> actions = file->actions();
        for (const QAction* action : actions)
            if (action->isVisible() && !action->isSeparator())
                texts << action->text();
        EXPECT_EQ(texts.mid(texts.size() - 4),
                  (QStringList{"&1 /tmp/c.cse", "&2 /tmp/b.cse", "&3 /tmp/a.cse", "E&xit"}))
            << round;
        // With a file behind it, the item's prompt is the general one followed by the path; the
        // bare prompt belongs to the placeholder.
        EXPECT_EQ(Item(file, ID_FILE_MRU_FILE1)->statusTip(),
                  QStringLiteral("Open this document: /tmp/c.cse"));
    }
}

TEST_F(FrameMenuTest, CommandsNobodyAnswersAreGreyedOnMenusAndToolbar) {
    ASSERT_TRUE(Start());
    // With a document window: the Edit items stay greyed.
    QMenu* edit = Popup("&Edit");
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();
    for (UINT command : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(Item(edit, command)->isEnabled()) << command;
    for (UINT command : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE})
        EXPECT_TRUE(Button(command)->isEnabled()) << command;
    // The stub view does not print.
    for (UINT command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT})
        EXPECT_FALSE(Button(command)->isEnabled()) << command;
    QMenu* window = Popup("&Window");
    emit window->aboutToShow();
    for (UINT command : {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE})
        EXPECT_TRUE(Item(window, command)->isEnabled()) << command;

    // Without one: only New and Open of the toolbar remain.
    CloseAllDocumentWindows();
    // One row for each of the toolbar's seven buttons. Save, enabled a moment ago, must now be
    // greyed, because the document window that answered it is gone.
    const struct {
        UINT command;
        bool enabled;
    } buttons[] = {{ID_FILE_NEW, true},   {ID_FILE_OPEN, true},  {ID_FILE_SAVE, false},
                   {ID_EDIT_CUT, false},  {ID_EDIT_COPY, false}, {ID_EDIT_PASTE, false},
                   {ID_FILE_PRINT, false}};
    for (const auto& button : buttons)
        EXPECT_EQ(Button(button.command)->isEnabled(), button.enabled) << button.command;
    QMenu* file = Popup("&File");
    emit file->aboutToShow();
    EXPECT_TRUE(Item(file, ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Item(file, ID_APP_EXIT)->isEnabled());
    // No file was opened or added in this test, so this is still the placeholder and has nothing
    // to carry out.
    EXPECT_FALSE(Item(file, ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(FrameMenuTest, MenuPromptsIncludingSystemMenuAndWindowList) {
    ASSERT_TRUE(Start());
    QMenu* file = OpenFromMenuBar("&File");
    ASSERT_NE(file, nullptr);
    QAction* newItem = Item(file, ID_FILE_NEW);
    QTest::mouseMove(file, file->actionGeometry(newItem).center());
    EXPECT_EQ(Message(), QStringLiteral("Create a new document"));
    // The index depends on the stub's File menu having its first separator in fifth place; the
    // assertion below stops the test if that layout changes. Coming from New, the pane must be
    // emptied, not left with New's prompt.
    QAction* separator = file->actions().at(4);
    ASSERT_TRUE(separator->isSeparator());
    QTest::mouseMove(file, file->actionGeometry(separator).center());
    EXPECT_EQ(Message(), QString());
    file->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    QMenu* window = OpenFromMenuBar("&Window");
    ASSERT_NE(window, nullptr);
    const QList<QAction*> actions = window->actions();
    // The window list stands at the end of the menu, so with one window open its entry is the last
    // action.
    QAction* entry = actions.last();
    EXPECT_EQ(entry->text(), QStringLiteral("&1 Case1"));
    EXPECT_TRUE(entry->isChecked());
    QTest::mouseMove(window, window->actionGeometry(entry).center());
    EXPECT_EQ(Message(), QStringLiteral("Activate this window"));
    window->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    QMdiSubWindow* child = Area()->subWindowList().front();
    // Restore applies to a window that is not at its normal size, so the child is maximized before
    // its system menu opens.
    child->showMaximized();
    child->showSystemMenu();
    QMenu* system = child->systemMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
    QAction* restore = nullptr;
    const QList<QAction*> systemItems = system->actions();
    // The item is found by its text with the access key mark taken out. text() returns a copy, so
    // removing the "&" leaves the action itself unchanged.
    for (QAction* action : systemItems)
        if (action->text().remove('&') == QStringLiteral("Restore"))
            restore = action;
    ASSERT_NE(restore, nullptr);
    QTest::mouseMove(system, system->actionGeometry(restore).center());
    EXPECT_EQ(Message(), QStringLiteral("Restore the window to normal size"));
    system->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));
}

TEST_F(FrameMenuTest, GreyedItemsAreHighlightedWithTheirPromptsButNotCarriedOut) {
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
                  {ID_EDIT_CUT, "Cut the selection"},
                  {ID_EDIT_COPY, "Copy the selection"},
                  {ID_EDIT_PASTE, "Insert Clipboard contents"}};
    for (const auto& item : greyed) {
        QAction* action = Item(edit, item.command);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        const QRect place = edit->actionGeometry(action);
        // Taken before the mouse reaches the item, so that it shows the item without a highlight.
        // Moving the mouse first would make both pictures the same and the comparison below fail.
        const QImage plain = edit->grab(place).toImage();
        QTest::mouseMove(edit, place.center());
        EXPECT_EQ(edit->activeAction(), action) << item.command;
        EXPECT_NE(edit->grab(place).toImage(), plain) << item.command; // drawn highlighted
        EXPECT_EQ(Message(), QString::fromLatin1(item.prompt));
    }
    // The keyboard reaches them too.
    QTest::keyClick(edit, Qt::Key_Up);
    // The mouse was last on Paste, so one step up lands on Copy. Both are greyed, which shows that
    // the arrow keys do not skip disabled items.
    EXPECT_EQ(edit->activeAction(), Item(edit, ID_EDIT_COPY));
    EXPECT_EQ(Message(), QStringLiteral("Copy the selection"));
    edit->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));

    // The "Recent File" placeholder of a program that never opened a file.
    QMenu* file = OpenFromMenuBar("&File");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Message(), QString());
    QAction* placeholder = Item(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    ASSERT_FALSE(placeholder->isEnabled());
    QTest::mouseMove(file, file->actionGeometry(placeholder).center());
    // The placeholder has no path to add, so the prompt ends here.
    EXPECT_EQ(Message(), QStringLiteral("Open this document"));
    file->hide();
    EXPECT_EQ(MessageOnceReady(), QStringLiteral("Ready"));
}

TEST_F(FrameMenuTest, WindowListShowsATitleWithAnAmpersandAsItIs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("R&D.cse"));
    {
        // The inner scope closes the file before the application opens it; an empty file is
        // enough, as only its name matters.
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
    // Window list entries are told apart by their data, 65280 or more. An action without data
    // reads as 0 and is passed over, as are the menu's own commands.
    for (const QAction* action : actions)
        if (action->data().toUInt() >= 65280u)
            entries << action->text();
    // "&&" is a literal "&": the entries read "1 Case1" and "2 R&D.cse".
    EXPECT_EQ(entries, (QStringList{"&1 Case1", "&2 R&&D.cse"}));
}

// Each menu item tells assistive tools its access key, its full access path
// from the menu bar and its shortcut, the three fields of an AT-SPI key
// binding that a screen reader speaks ("New Ctrl+N").
TEST_F(FrameMenuTest, MenuItemsTellTheThreeFieldKeyBinding) {
    ASSERT_TRUE(Start());
    // Uses EXPECT and explicit null checks because ASSERT macros cannot be used in a function that
    // returns a value. An item without actions gives an empty string.
    const auto bindingOf = [](QAction* action) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
        EXPECT_NE(item, nullptr);
        QAccessibleActionInterface* actions = item != nullptr ? item->actionInterface() : nullptr;
        EXPECT_NE(actions, nullptr);
        if (actions == nullptr || actions->actionNames().isEmpty())
            return QString();
        // The AT-SPI bridge joins the list with ";".
        return actions->keyBindingsForAction(actions->actionNames().front()).join(u';');
    };
    QMenu* file = Popup("&File");
    QMenu* edit = Popup("&Edit");
    QMenu* window = Popup("&Window");
    // The fields are access key, path and shortcut. For New, "n" works in the open menu,
    // "<Alt>f:n" is Alt+F then N, and "<Control>n" is the shortcut. New Window has no shortcut, so
    // its third field is empty but its separator stays. A menu bar title has the same key in the
    // first two fields. Without an access key or shortcut the whole binding is empty, not ";;".
    const struct {
        const char* name;
        QAction* action;
        const char* accessibleName;
        const char* binding;
    } items[] = {
        {"File, New", Item(file, ID_FILE_NEW), "New", "n;<Alt>f:n;<Control>n"},
        {"Edit, Undo", Item(edit, ID_EDIT_UNDO), "Undo", "u;<Alt>e:u;<Control>z"},
        {"Window, New Window", Item(window, ID_WINDOW_NEW), "New Window", "n;<Alt>w:n;"},
        {"the menu bar's File", file->menuAction(), "File", "<Alt>f;<Alt>f;"},
        {"Recent File, without an access key", Item(file, ID_FILE_MRU_FILE1), "Recent File", ""},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        ASSERT_NE(item.action, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item.action);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::MenuItem);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(item.accessibleName));
        EXPECT_EQ(bindingOf(item.action), QString::fromLatin1(item.binding));
    }
    // Press carries the item out.
    const int windows = static_cast<int>(Area()->subWindowList().size());
    QAccessibleInterface* newItem = QAccessible::queryAccessibleInterface(Item(file, ID_FILE_NEW));
    ASSERT_NE(newItem, nullptr);
    if (QAccessibleActionInterface* press = newItem->actionInterface())
        press->doAction(QAccessibleActionInterface::pressAction());
    Idle();
    EXPECT_EQ(Area()->subWindowList().size(), windows + 1);

    // The conversion is checked directly, also for keys the menus above do not use. Letters become
    // lower case, named keys take the GTK spelling, as in "BackSpace", a key without modifiers
    // stands alone, and an empty sequence gives an empty string.
    const struct {
        QKeySequence keys;
        const char* gtk;
    } accelerators[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), "<Control>n"},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), "<Shift>Delete"},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), "<Alt>BackSpace"},
        {QKeySequence(Qt::Key_F6), "F6"},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), "<Control>Insert"},
        {QKeySequence(), ""},
    };
    for (const auto& accelerator : accelerators)
        EXPECT_EQ(CMenuItemAccessible::GtkAccelerator(accelerator.keys),
                  QString::fromLatin1(accelerator.gtk));
}

// The Window menu's list marks the active document window only; the others
// show no empty box (nor does a View toggle that is off).
TEST_F(FrameMenuTest, OnlyTheActiveWindowEntryCarriesAMark) {
    ASSERT_TRUE(Start());
    // A second window is needed to have one active and one inactive entry in the list.
    QTest::keyClick(Main()->GetSafeWidget(), Qt::Key_N, Qt::ControlModifier);
    Idle();
    QMenu* window = OpenFromMenuBar("&Window");
    ASSERT_NE(window, nullptr);
    QList<QAction*> entries;
    const QList<QAction*> actions = window->actions();
    for (QAction* action : actions)
        if (action->data().toUInt() >= 65280u)
            entries << action;
    ASSERT_EQ(entries.size(), 2);
    // Which is checked, drawn against the same entry without its check column's use.
    const auto looksUnmarked = [window](QAction* entry) {
        // Draws the entry as it is, then again as an uncheckable item, which has neither box nor
        // mark. Equal pictures mean that nothing was drawn in the check column. The flag is put
        // back afterwards, so the entry leaves the function as checkable as it came.
        const QRect place = window->actionGeometry(entry);
        const QImage drawn = window->grab(place).toImage();
        const bool wasCheckable = entry->isCheckable();
        entry->setCheckable(false);
        const QImage plain = window->grab(place).toImage();
        entry->setCheckable(wasCheckable);
        return drawn == plain;
    };
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_TRUE(entries[1]->isChecked()); // the new window is active
    EXPECT_TRUE(looksUnmarked(entries[0]));
    EXPECT_FALSE(looksUnmarked(entries[1]));
    window->hide();
}

} // namespace
} // namespace dravontile
