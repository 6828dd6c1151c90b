/*
 * Builds the two menu bars as nested constant tables: items form popups, popups form a bar, and
 * each bar is returned as a view of static data. Both bars share the View and Help popups but have
 * File popups of their own, because closing, saving and printing need an open document.
 */
#include "res/Resources.h"

#include "framework/core/StandardResourceIds.h"

#include <array>

namespace dravontile::res {
namespace {

using namespace StandardIds;
using M = MenuResource;

// Menu 128: the main frame's menu while no document window is open.
constexpr std::array File128{
    M::Item("&New\tCtrl+N", ID_FILE_NEW),
    M::Item("&Open...\tCtrl+O", ID_FILE_OPEN),
    M::Separator(),
    M::Item("P&rint Setup...", ID_FILE_PRINT_SETUP),
    M::Separator(),
    M::GrayedItem("Recent File", ID_FILE_MRU_FILE1),
    M::Separator(),
    M::Item("E&xit", ID_APP_EXIT),
};

// Shared by both bars, so an item added here appears with and without an open document.
constexpr std::array View{
    M::Item("&Toolbar", ID_VIEW_TOOLBAR),
    M::Item("&Status Bar", ID_VIEW_STATUS_BAR),
};

// Also shared by both bars.
constexpr std::array Help{
    M::Item("&About Dravontile...", ID_APP_ABOUT),
};

// Each popup table must be defined above the bar that names it.
constexpr std::array Bar128{
    M::Popup("&File", File128),
    M::Popup("&View", View),
    M::Popup("&Help", Help),
};

// Menu 129: the document windows' menu.
constexpr std::array File129{
    M::Item("&New\tCtrl+N", ID_FILE_NEW),
    M::Item("&Open...\tCtrl+O", ID_FILE_OPEN),
    M::Item("&Close", ID_FILE_CLOSE),
    M::Item("&Save\tCtrl+S", ID_FILE_SAVE),
    M::Item("Save &As...", ID_FILE_SAVE_AS),
    M::Separator(),
    M::Item("&Print...\tCtrl+P", ID_FILE_PRINT),
    M::Item("Print Pre&view", ID_FILE_PRINT_PREVIEW),
    M::Item("P&rint Setup...", ID_FILE_PRINT_SETUP),
    M::Separator(),
    M::GrayedItem("Recent File", ID_FILE_MRU_FILE1),
    M::Separator(),
    M::Item("E&xit", ID_APP_EXIT),
};

// The part of a caption after the tab only displays the key; the binding is in the accelerator
// table.
constexpr std::array Edit{
    M::Item("&Undo\tCtrl+Z", ID_EDIT_UNDO),   M::Separator(),
    M::Item("Cu&t\tCtrl+X", ID_EDIT_CUT),     M::Item("&Copy\tCtrl+C", ID_EDIT_COPY),
    M::Item("&Paste\tCtrl+V", ID_EDIT_PASTE),
};

// The system appends the list of open document windows to this menu.
constexpr std::array Window{
    M::Item("&New Window", ID_WINDOW_NEW),
    M::Item("&Cascade", ID_WINDOW_CASCADE),
    M::Item("&Tile", ID_WINDOW_TILE_HORZ),
    M::Item("&Arrange Icons", ID_WINDOW_ARRANGE),
};

// Edit and Window appear only in this bar.
constexpr std::array Bar129{
    M::Popup("&File", File129),  M::Popup("&Edit", Edit), M::Popup("&View", View),
    M::Popup("&Window", Window), M::Popup("&Help", Help),
};

} // namespace

// The view points at static data, so callers may keep it.
MenuBarResource Menu128() {
    return Bar128;
}

MenuBarResource Menu129() {
    return Bar129;
}

} // namespace dravontile::res
