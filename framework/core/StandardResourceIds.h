#pragma once

namespace dravontile {

// Command, control-bar and string numbers that the framework gives a fixed
// meaning. Menus, accelerators, toolbars and prompt strings refer to commands
// by these numbers; a menu item, an accelerator and a toolbar button with the
// same number are the same command.

namespace StandardIds {

// File commands.
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;

// Recent-file entries: 16 consecutive numbers, of which a program shows as
// many as its recent-file list holds.
inline constexpr unsigned ID_FILE_MRU_FIRST = 57616;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_FILE_MRU_FILE16 = 57631;
inline constexpr unsigned ID_FILE_MRU_LAST = 57631;

// Edit commands.
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;

// Window menu of a multiple-document frame.
inline constexpr unsigned ID_WINDOW_NEW = 57648;
inline constexpr unsigned ID_WINDOW_ARRANGE = 57649;
inline constexpr unsigned ID_WINDOW_CASCADE = 57650;
inline constexpr unsigned ID_WINDOW_TILE_HORZ = 57651;

// Application commands.
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;

// Pane navigation in split views.
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// Status-bar panes: the message pane has no number of its own.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_INDICATOR_CAPS = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;
inline constexpr unsigned ID_INDICATOR_SCRL = 59139;

// Control bars. A bar's identifier equals the command that shows or hides
// it, so the View menu's toggles find their bar by number.
inline constexpr unsigned AFX_IDW_TOOLBAR = 59392;
inline constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Print preview's Close button.
inline constexpr unsigned AFX_ID_PREVIEW_CLOSE = 61445;

// First number of the document-window list that the Window menu appends.
inline constexpr unsigned AFX_IDM_FIRST_MDICHILD = 65280;

// Window (system) menu commands. Their prompt string is
// AFX_IDS_SCFIRST + (value - SC_SIZE) / 16.
inline constexpr unsigned SC_SIZE = 0xF000;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_MAXIMIZE = 0xF030;
inline constexpr unsigned SC_NEXTWINDOW = 0xF040;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;
inline constexpr unsigned SC_TASKLIST = 0xF130;
inline constexpr unsigned SC_LAST = 0xF1EF;

// Strings the framework itself reads.
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr unsigned AFX_IDS_SCFIRST = 61184;
inline constexpr unsigned AFX_IDS_SCSIZE = 61184;
inline constexpr unsigned AFX_IDS_SCMOVE = 61185;
inline constexpr unsigned AFX_IDS_SCMINIMIZE = 61186;
inline constexpr unsigned AFX_IDS_SCMAXIMIZE = 61187;
inline constexpr unsigned AFX_IDS_SCNEXTWINDOW = 61188;
inline constexpr unsigned AFX_IDS_SCPREVWINDOW = 61189;
inline constexpr unsigned AFX_IDS_SCCLOSE = 61190;
inline constexpr unsigned AFX_IDS_SCRESTORE = 61202;
inline constexpr unsigned AFX_IDS_SCTASKLIST = 61203;
inline constexpr unsigned AFX_IDS_MDICHILD = 61215;

// Prompt string for a window-menu command value, or 0 when the value is not
// a window-menu command.
constexpr unsigned SystemCommandPromptId(unsigned systemCommand) {
    if (systemCommand < SC_SIZE || systemCommand > SC_LAST) {
        return 0;
    }
    return AFX_IDS_SCFIRST + (systemCommand - SC_SIZE) / 16;
}

} // namespace StandardIds

} // namespace dravontile
