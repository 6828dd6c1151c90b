// The program's tables: menus, accelerators, prompts, toolbar.

#include "framework/core/StandardResourceIds.h"
#include "res/Resources.h"

#include <QKeySequence>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravontile {

namespace {

using namespace StandardIds;

// One menu entry in flat form, used both for what the tables hold and for what the tests expect.
struct Row {
    MenuResource::Kind kind;
    std::string text;
    unsigned command;
    bool grayed;
};

// Puts each popup's row in front of the rows of its items, so a menu bar becomes one list in
// reading order. The level of an entry is not recorded, which works because popups hold no further
// popups; a nested one is reported and its children are not visited.
std::vector<Row> Flatten(MenuBarResource bar) {
    std::vector<Row> rows;
    for (const MenuResource& popup : bar) {
        EXPECT_EQ(popup.kind, MenuResource::Kind::Popup);
        // The command and grayed state are filled in here, not read from the popup, so the tests
        // don't check those two fields for popups.
        rows.push_back({popup.kind, std::string(popup.text), 0, false});
        for (const MenuResource& item : popup.children) {
            EXPECT_NE(item.kind, MenuResource::Kind::Popup) << "no nested popups in these menus";
            rows.push_back({item.kind, std::string(item.text), item.command, item.grayed});
        }
    }
    return rows;
}

// Short names that keep each expected entry on a single line.
constexpr auto P = MenuResource::Kind::Popup;
constexpr auto I = MenuResource::Kind::Item;
constexpr auto S = MenuResource::Kind::Separator;

// Compares entry by entry, and the trace names the position and expected text of the one that
// differs.
void ExpectMenu(MenuBarResource bar, const std::vector<Row>& expected) {
    const std::vector<Row> actual = Flatten(bar);
    // Stops before the loop when the lengths differ, as the loop indexes both lists by the
    // expected length. It leaves this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " \"" + expected[i].text + "\"");
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].command, expected[i].command);
        EXPECT_EQ(actual[i].grayed, expected[i].grayed);
    }
}

// The command numbers are written out instead of using the named constants, so a constant that
// changes its value fails here as well. Separators carry no text and command 0, and the
// recent-file entry is the one that starts out grayed.
TEST(Menus, DocumentMenuHasEveryItemInOrder) {
    ExpectMenu(res::Menu129(), {
                                   {P, "&File", 0, false},
                                   {I, "&New\tCtrl+N", 57600, false},
                                   {I, "&Open...\tCtrl+O", 57601, false},
                                   {I, "&Close", 57602, false},
                                   {I, "&Save\tCtrl+S", 57603, false},
                                   {I, "Save &As...", 57604, false},
                                   {S, "", 0, false},
                                   {I, "&Print...\tCtrl+P", 57607, false},
                                   {I, "Print Pre&view", 57609, false},
                                   {I, "P&rint Setup...", 57606, false},
                                   {S, "", 0, false},
                                   {I, "Recent File", 57616, true},
                                   {S, "", 0, false},
                                   {I, "E&xit", 57665, false},
                                   {P, "&Edit", 0, false},
                                   {I, "&Undo\tCtrl+Z", 57643, false},
                                   {S, "", 0, false},
                                   {I, "Cu&t\tCtrl+X", 57635, false},
                                   {I, "&Copy\tCtrl+C", 57634, false},
                                   {I, "&Paste\tCtrl+V", 57637, false},
                                   {P, "&View", 0, false},
                                   {I, "&Toolbar", 59392, false},
                                   {I, "&Status Bar", 59393, false},
                                   {P, "&Window", 0, false},
                                   {I, "&New Window", 57648, false},
                                   {I, "&Cascade", 57650, false},
                                   {I, "&Tile", 57651, false},
                                   {I, "&Arrange Icons", 57649, false},
                                   {P, "&Help", 0, false},
                                   {I, "&About Dravontile...", 57664, false},
                               });
}

TEST(Menus, MainMenuHasEveryItemInOrder) {
    ExpectMenu(res::Menu128(), {
                                   {P, "&File", 0, false},
                                   {I, "&New\tCtrl+N", 57600, false},
                                   {I, "&Open...\tCtrl+O", 57601, false},
                                   {S, "", 0, false},
                                   {I, "P&rint Setup...", 57606, false},
                                   {S, "", 0, false},
                                   {I, "Recent File", 57616, true},
                                   {S, "", 0, false},
                                   {I, "E&xit", 57665, false},
                                   {P, "&View", 0, false},
                                   {I, "&Toolbar", 59392, false},
                                   {I, "&Status Bar", 59393, false},
                                   {P, "&Help", 0, false},
                                   {I, "&About Dravontile...", 57664, false},
                               });
}

// A menu item's shortcut text (after the "\t") names the first key of the
// accelerator table that sends the item's command, and an item whose
// command has a key shows it: the menus and the table cannot drift apart.
TEST(Menus, ShortcutTextsAreTheAcceleratorsOfTheirCommands) {
    const AcceleratorTableResource table = res::Accelerators128();
    // Counts the shortcuts seen. Without it the test would also pass if the accelerator table and
    // the shortcut texts were both empty.
    int shown = 0;
    for (const MenuBarResource bar : {res::Menu128(), res::Menu129()}) {
        for (const Row& row : Flatten(bar)) {
            // Popups and separators send no command, so there is no key to look up for them.
            if (row.kind != I)
                continue;
            const std::size_t tab = row.text.find('\t');
            // For "&Undo\tCtrl+Z" the tab is at index 5 and the shortcut is what starts at 6,
            // "Ctrl+Z". A text without a tab gives an empty shortcut.
            const std::string shortcut = tab == std::string::npos ? "" : row.text.substr(tab + 1);
            std::string firstKey;
            // The order of the table matters, since the search ends at the first key for the
            // command. Undo has Ctrl+Z ahead of Alt+Backspace; swapping the two would make this
            // test expect Alt+Backspace in the menu.
            for (const AcceleratorResource& entry : table) {
                if (entry.command == row.command) {
                    firstKey =
                        QKeySequence(AcceleratorKeyCombination(entry)).toString().toStdString();
                    break;
                }
            }
            // Both sides are empty for a command without a key, such as Save As, so a shortcut
            // text with no accelerator behind it fails just as a key that the menu doesn't show.
            EXPECT_EQ(shortcut, firstKey) << row.text;
            shown += shortcut.empty() ? 0 : 1;
        }
    }
    // New, Open in both menus; Save, Print, Undo, Cut, Copy, Paste in one.
    EXPECT_EQ(shown, 10);
}

TEST(Menus, EveryCommandHasAPrompt) {
    for (const MenuBarResource bar : {res::Menu128(), res::Menu129()}) {
        for (const Row& row : Flatten(bar)) {
            if (row.kind == I) {
                // Field 0 is the part before the first line break, the prompt itself. An id
                // without a string loads as an empty text and fails here too.
                EXPECT_FALSE(StringResourceField(res::LoadString(row.command), 0).empty())
                    << row.text;
            }
        }
    }
}

TEST(Accelerators, TableHoldsTheFourteenKeysInOrder) {
    struct Expected {
        const char* keys;
        unsigned command;
    };
    // Undo, Cut, Copy and Paste appear twice, with the key shown in the menus first and the older
    // alternative later. The two F6 entries belong to commands that neither menu contains.
    const Expected expected[] = {
        {"Ctrl+N", 57600},    {"Ctrl+O", 57601},   {"Ctrl+S", 57603},
        {"Ctrl+P", 57607},    {"Ctrl+Z", 57643},   {"Ctrl+X", 57635},
        {"Ctrl+C", 57634},    {"Ctrl+V", 57637},   {"Alt+Backspace", 57643},
        {"Shift+Del", 57635}, {"Ctrl+Ins", 57634}, {"Shift+Ins", 57637},
        {"F6", 57680},        {"Shift+F6", 57681},
    };
    const AcceleratorTableResource table = res::Accelerators128();
    // The lengths have to agree before the loop indexes the expected keys by the table's size.
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].keys);
        // Both sides are compared as key sequences, so the spelling of a key, such as "Del" or
        // "Ins", has no influence beyond being parsed.
        EXPECT_EQ(QKeySequence(AcceleratorKeyCombination(table[i])),
                  QKeySequence(QString::fromLatin1(expected[i].keys)));
        EXPECT_EQ(table[i].command, expected[i].command);
    }
}

TEST(Accelerators, UnknownKeyCodeMapsToUnknownKey) {
    EXPECT_EQ(AcceleratorQtKey(0x07), Qt::Key_unknown);
    // The function keys have consecutive codes, so F1 + 11 is F12; this checks the far end of that
    // run.
    EXPECT_EQ(AcceleratorQtKey(VirtualKey::F1 + 11), Qt::Key_F12);
}

// A sample from the string table, compared to the letter, line breaks included, because these
// separate the fields. The text for 129 starts with a line break, which makes its first field
// empty.
TEST(Strings, PromptsAndTextsAreExact) {
    const struct {
        unsigned id;
        const char* text;
    } cases[] = {
        {128, "Dravontile"},
        {129, "\nDravon\nDravon\nDravon Files (*.dvn)\n.dvn\nDravontile.Document\nDravon Document"},
        {57344, "Dravontile"},
        {57345, "Ready"},
        {57600, "Create a new document\nNew"},
        {57604, "Save the active document with a new name\nSave As"},
        {57616, "Open this document"},
        {57631, "Open this document"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57650, "Arrange windows so they overlap\nCascade Windows"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {61190, "Close the active window and prompts to save the documents"},
        {61202, "Restore the window to normal size"},
        {61215, "Activate this window"},
        {61445, "Close print preview mode\nCancel Preview"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(res::LoadString(c.id), c.text) << c.id;
    }
    // The recent-file prompts are checked at both ends, 57616 and 57631, which is room for sixteen
    // files. The next id has to give an empty text, as does 0.
    EXPECT_EQ(res::LoadString(57632), "") << "one past the recent-file prompts";
    EXPECT_EQ(res::LoadString(0), "");
}

TEST(Strings, DocumentTypeFields) {
    // The view is used after the call has returned, so the text it points to must outlive the
    // call.
    const std::string_view type = res::LoadString(res::IDR_DRAVONTYPE);
    // Fields count from 0, and an empty one keeps its place: the leading line break makes field 0
    // empty and the name field 1. There are seven fields, so asking for number 7 gives an empty
    // text, not an error.
    EXPECT_EQ(StringResourceField(type, 0), "");
    EXPECT_EQ(StringResourceField(type, 1), "Dravon");
    EXPECT_EQ(StringResourceField(type, 3), "Dravon Files (*.dvn)");
    EXPECT_EQ(StringResourceField(type, 4), ".dvn");
    EXPECT_EQ(StringResourceField(type, 6), "Dravon Document");
    EXPECT_EQ(StringResourceField(type, 7), "");
}

// Windows numbers its system commands in steps of 16, while the prompts have consecutive ids.
// SC_RESTORE is 0xF120, 0x120 above SC_SIZE; a sixteenth of that is 18, and 61184 + 18 = 61202 is
// the id listed above with the same text.
TEST(Strings, SystemCommandsFindTheirPrompts) {
    EXPECT_EQ(res::LoadString(SystemCommandPromptId(SC_RESTORE)),
              "Restore the window to normal size");
    EXPECT_EQ(res::LoadString(SystemCommandPromptId(SC_SIZE)), "Change the window size");
    EXPECT_EQ(res::LoadString(SystemCommandPromptId(SC_TASKLIST)), "Activate Task List");
    // Just outside the range at either end the result is 0, an id that itself has no text.
    EXPECT_EQ(SystemCommandPromptId(SC_SIZE - 1), 0u);
    EXPECT_EQ(SystemCommandPromptId(SC_LAST + 1), 0u);
}

TEST(ToolBar, ElevenItemsEachCommandWithPromptAndTooltip) {
    // The eight buttons at 16 pixels each make up the 128 x 15 toolbar bitmap, so adding a button
    // means widening the picture too.
    const ToolBarResource& bar = res::ToolBar128();
    EXPECT_EQ(bar.imageWidth, 16);
    EXPECT_EQ(bar.imageHeight, 15);
    const std::vector<unsigned> items(bar.items.begin(), bar.items.end());
    // A 0 stands for a separator: three of them and eight commands make the eleven items.
    EXPECT_EQ(items, (std::vector<unsigned>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607,
                                            0, 57664}));
    for (const unsigned command : items) {
        // Separators are skipped, as id 0 has no text and would fail both checks.
        if (command != 0) {
            const std::string_view prompt = res::LoadString(command);
            EXPECT_FALSE(StringResourceField(prompt, 0).empty()) << command;
            // Field 1, after the line break, is the tooltip: "Copy" for 57634. A prompt without a
            // second field is enough for a menu item but not for a button.
            EXPECT_FALSE(StringResourceField(prompt, 1).empty()) << command;
        }
    }
}

} // namespace

} // namespace dravontile
