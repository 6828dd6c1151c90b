/*
 * Stores the program's texts in one compile-time table keyed by resource number, with a lookup by
 * number and a view of the whole. Many entries pack several texts into one string separated by
 * newlines, so readers pick fields by position and the number of newlines matters. Two
 * compile-time checks guard the order of the table and the size of the recent-file block.
 */
#include "res/Resources.h"

#include "framework/core/StandardResourceIds.h"

#include <algorithm>
#include <array>

namespace dravontile::res {
namespace {

using namespace StandardIds;

// One text serves all sixteen recent-file commands. It has no newline and so no tooltip part.
constexpr std::string_view RecentFilePrompt = "Open this document";

// Entries go in by number, not by subject, which is why the toolbar and status bar commands follow
// the indicators instead of joining the other commands. In the type string the leading newline
// makes field 0 empty; counting from there, ".dvn" is field 4 and "Dravon Document" is field 6.
// Dropping that newline would shift every later field, and the desktop files maker reads the
// extension and the type name by field.
constexpr std::array Strings{
    // Main frame title and document type.
    StringResource{IDR_MAINFRAME, "Dravontile"},
    StringResource{
        IDR_DRAVONTYPE,
        "\nDravon\nDravon\nDravon Files (*.dvn)\n.dvn\nDravontile.Document\nDravon Document"},

    StringResource{AFX_IDS_APP_TITLE, "Dravontile"},
    StringResource{AFX_IDS_IDLEMESSAGE, "Ready"},

    // Command prompts: status-bar text, then "\n" and the tooltip.
    StringResource{ID_FILE_NEW, "Create a new document\nNew"},
    StringResource{ID_FILE_OPEN, "Open an existing document\nOpen"},
    StringResource{ID_FILE_CLOSE, "Close the active document\nClose"},
    StringResource{ID_FILE_SAVE, "Save the active document\nSave"},
    StringResource{ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    StringResource{ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    StringResource{ID_FILE_PRINT, "Print the active document\nPrint"},
    StringResource{ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    StringResource{ID_FILE_MRU_FIRST + 0, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 1, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 2, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 3, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 4, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 5, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 6, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 7, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 8, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 9, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 10, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 11, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 12, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 13, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 14, RecentFilePrompt},
    StringResource{ID_FILE_MRU_FIRST + 15, RecentFilePrompt},
    StringResource{ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    StringResource{ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    StringResource{ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    StringResource{ID_EDIT_UNDO, "Undo the last action\nUndo"},
    StringResource{ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    StringResource{ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    StringResource{ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    StringResource{ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    StringResource{ID_APP_ABOUT,
                   "Display program information, version number and copyright\nAbout"},
    StringResource{ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    StringResource{ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    StringResource{ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},

    // Status-bar indicators.
    StringResource{ID_INDICATOR_CAPS, "CAP"},
    StringResource{ID_INDICATOR_NUM, "NUM"},
    StringResource{ID_INDICATOR_SCRL, "SCRL"},

    StringResource{ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    StringResource{ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},

    // Window (system) menu and the Window menu's document-window list.
    StringResource{AFX_IDS_SCSIZE, "Change the window size"},
    StringResource{AFX_IDS_SCMOVE, "Change the window position"},
    StringResource{AFX_IDS_SCMINIMIZE, "Reduce the window to an icon"},
    StringResource{AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size"},
    StringResource{AFX_IDS_SCNEXTWINDOW, "Switch to the next document window"},
    StringResource{AFX_IDS_SCPREVWINDOW, "Switch to the previous document window"},
    StringResource{AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents"},
    StringResource{AFX_IDS_SCRESTORE, "Restore the window to normal size"},
    StringResource{AFX_IDS_SCTASKLIST, "Activate Task List"},
    StringResource{AFX_IDS_MDICHILD, "Activate this window"},

    StringResource{AFX_ID_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview"},
};

// An entry put in the wrong place stops the build instead of breaking the promised order at run
// time.
static_assert(std::is_sorted(Strings.begin(), Strings.end(),
                             [](const StringResource& a, const StringResource& b) {
                                 // Compares numbers alone. Neighbours numbered 6, 5 fail the
                                 // check, but 5, 5 pass, so it is up to whoever adds an entry to
                                 // keep numbers unique.
                                 return a.id < b.id;
                             }),
              "the string table is kept in ascending order of number");
// Both bounds are inclusive, hence the + 1: offsets 0 to 15 make 16 commands, one for each
// recent-file entry written out above. If the range grows, the table needs more entries along with
// this number.
static_assert(ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1 == 16);

} // namespace

// A view of the static table, not a copy; it and the texts it leads to last as long as the
// process.
std::span<const StringResource> StringTable() {
    return Strings;
}

// No entry in the table is empty, so an empty result means that the number is not there.
std::string_view LoadString(unsigned id) {
    return FindStringResource(Strings, id);
}

} // namespace dravontile::res
