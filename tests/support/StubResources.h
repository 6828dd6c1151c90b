/*
 * Holds constant tables of strings, menus, keys and toolbar items, and hands the first three to
 * the framework in RegisterResources; CStubMainFrame loads the toolbar table itself. The command
 * ids tie the tables together: ID_FILE_SAVE, for example, has a prompt, an item in menu 129, the
 * key Ctrl+S and a toolbar button. A command that is added or removed therefore has to be followed
 * through each table. The tables are built at compile time and last for the whole run.
 */
#pragma once
// Small resource tables for framework tests of frames, menus, bars and
// keys: a main frame (resources 128) and one document type (129) whose
// documents are called "Case1", "Case2", ... The framework's behaviour is
// what these tests look at; the texts are the tests' own.

#include "framework/core/StandardResourceIds.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/resources/ToolBarResource.h"

#include <array>

namespace dravontile::stub {

using namespace StandardIds;

// One number serves several kinds of resource: the frame's title string, its menu and the key
// table are all found under 128.
inline constexpr unsigned kMainFrameId = 128;
inline constexpr unsigned kDocTypeId = 129;

// Shared by the four recent file entries below, as many as StubShellFixture asks for with
// LoadStdProfileSettings(4).
inline constexpr std::string_view kRecentFilePrompt = "Open this document";

// Line breaks divide a string into fields whose order matters. The one for kDocTypeId splits into
// an empty field, "Case", "Case", "Case Files (*.cse)", ".cse" and a last empty field. Command
// strings have two: a long prompt, then a short name. The text "Ready" is also what
// StubShellFixture::MessageOnceReady waits for, so changing it here alone would make that wait run
// its full five seconds.
inline constexpr std::array kStrings{
    StringResource{kMainFrameId, "Shell"},
    StringResource{kDocTypeId, "\nCase\nCase\nCase Files (*.cse)\n.cse\n"},
    StringResource{AFX_IDS_APP_TITLE, "Shell"},
    StringResource{AFX_IDS_IDLEMESSAGE, "Ready"},
    StringResource{ID_FILE_NEW, "Create a new document\nNew"},
    StringResource{ID_FILE_OPEN, "Open an existing document\nOpen"},
    StringResource{ID_FILE_CLOSE, "Close the active document\nClose"},
    StringResource{ID_FILE_SAVE, "Save the active document\nSave"},
    StringResource{ID_FILE_PRINT, "Print the active document\nPrint"},
    StringResource{ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    StringResource{ID_FILE_MRU_FIRST + 0, kRecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 1, kRecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 2, kRecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 3, kRecentFilePrompt},
    StringResource{ID_EDIT_COPY, "Copy the selection\nCopy"},
    StringResource{ID_EDIT_CUT, "Cut the selection\nCut"},
    StringResource{ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    StringResource{ID_EDIT_UNDO, "Undo the last action\nUndo"},
    StringResource{ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    StringResource{ID_WINDOW_ARRANGE, "Arrange icons\nArrange Icons"},
    StringResource{ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    StringResource{ID_WINDOW_TILE_HORZ, "Arrange windows as tiles\nTile Windows"},
    StringResource{ID_APP_EXIT, "Quit\nExit"},
    StringResource{ID_INDICATOR_CAPS, "CAP"},
    StringResource{ID_INDICATOR_NUM, "NUM"},
    StringResource{ID_INDICATOR_SCRL, "SCRL"},
    StringResource{ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    StringResource{ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    StringResource{AFX_IDS_SCCLOSE, "Close the active window"},
    StringResource{AFX_IDS_SCRESTORE, "Restore the window to normal size"},
    StringResource{AFX_IDS_MDICHILD, "Activate this window"},
    StringResource{AFX_ID_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
};

using M = MenuResource;

// Menu 128: while no document window is open.
inline constexpr std::array kFile128{
    M::Item("&New\tCtrl+N", ID_FILE_NEW),
    M::Item("&Open...\tCtrl+O", ID_FILE_OPEN),
    M::Separator(),
    M::GrayedItem("Recent File", ID_FILE_MRU_FILE1),
    M::Separator(),
    M::Item("E&xit", ID_APP_EXIT),
};
// Used by both menu bars, so a change here shows with and without a document open.
inline constexpr std::array kView{
    M::Item("&Toolbar", ID_VIEW_TOOLBAR),
    M::Item("&Status Bar", ID_VIEW_STATUS_BAR),
};
// A menu table names its popups' item tables, so those have to be defined above it.
inline constexpr std::array kMenu128{M::Popup("&File", kFile128), M::Popup("&View", kView)};

// Menu 129: while a document window is active.
inline constexpr std::array kFile129{
    M::Item("&New\tCtrl+N", ID_FILE_NEW),
    M::Item("&Open...\tCtrl+O", ID_FILE_OPEN),
    M::Item("&Close", ID_FILE_CLOSE),
    M::Item("&Save\tCtrl+S", ID_FILE_SAVE),
    M::Separator(),
    M::Item("&Print...\tCtrl+P", ID_FILE_PRINT),
    M::Item("Print Pre&view", ID_FILE_PRINT_PREVIEW),
    M::Separator(),
    M::GrayedItem("Recent File", ID_FILE_MRU_FILE1),
    M::Separator(),
    M::Item("E&xit", ID_APP_EXIT),
};
// The text after the tab only names a key; the key itself is bound in kAccelerators, and the two
// have to be kept in step by hand.
inline constexpr std::array kEdit{
    M::Item("&Undo\tCtrl+Z", ID_EDIT_UNDO),   M::Separator(),
    M::Item("Cu&t\tCtrl+X", ID_EDIT_CUT),     M::Item("&Copy\tCtrl+C", ID_EDIT_COPY),
    M::Item("&Paste\tCtrl+V", ID_EDIT_PASTE),
};
// Only menu 129 has this popup, since its commands deal with document windows.
inline constexpr std::array kWindow{
    M::Item("&New Window", ID_WINDOW_NEW),
    M::Item("&Cascade", ID_WINDOW_CASCADE),
    M::Item("&Tile", ID_WINDOW_TILE_HORZ),
    M::Item("&Arrange Icons", ID_WINDOW_ARRANGE),
};
// Four popups, against the two of menu 128: Edit and Window come and go with the documents.
inline constexpr std::array kMenu129{M::Popup("&File", kFile129), M::Popup("&Edit", kEdit),
                                     M::Popup("&View", kView), M::Popup("&Window", kWindow)};

using A = AcceleratorResource;
// Registered for the main frame alone, so this one table also holds keys such as Ctrl+S and
// Ctrl+Z, whose menu items exist only in menu 129.
inline constexpr std::array kAccelerators{
    A{VirtualKey::Letter('N'), A::Ctrl, ID_FILE_NEW},
    A{VirtualKey::Letter('O'), A::Ctrl, ID_FILE_OPEN},
    A{VirtualKey::Letter('S'), A::Ctrl, ID_FILE_SAVE},
    A{VirtualKey::Letter('P'), A::Ctrl, ID_FILE_PRINT},
    A{VirtualKey::Letter('Z'), A::Ctrl, ID_EDIT_UNDO},
    A{VirtualKey::Letter('X'), A::Ctrl, ID_EDIT_CUT},
    A{VirtualKey::Letter('C'), A::Ctrl, ID_EDIT_COPY},
    A{VirtualKey::Letter('V'), A::Ctrl, ID_EDIT_PASTE},
};

// Toolbar 128: its images are drawn by CStubMainFrame.
inline constexpr std::array kToolBarItems{
    ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ToolBarResource::Separator,
    ID_EDIT_CUT,   ID_EDIT_COPY, ID_EDIT_PASTE, ToolBarResource::Separator,
    ID_FILE_PRINT,
};
// The images are 16 by 15 pixels. The nine entries are seven commands and two separators, giving
// groups of three, three and one. CStubMainFrame sizes its picture from this table, so a new
// button needs no change there.
inline constexpr ToolBarResource kToolBar{16, 15, kToolBarItems};

// Makes the tables the framework's resources (idempotent).
inline void RegisterResources() {
    // StubShellFixture::Start registers the tables before it loads the document type's string and
    // the frame, which refer to them by id.
    AfxSetStringTable(kStrings);
    AfxRegisterMenu(kMainFrameId, kMenu128);
    AfxRegisterMenu(kDocTypeId, kMenu129);
    AfxRegisterAccelerators(kMainFrameId, kAccelerators);
}

} // namespace dravontile::stub
