#pragma once
// Dialog templates: constant tables describing a dialog or form and its
// controls, in template order (the order of creation and of the tab chain).
// Positions and sizes are in dialog units of the template's font (see
// DialogBaseUnits); the style bits keep the platform's values.

#include "framework/core/WinTypes.h"

#include <span>
#include <string_view>

namespace dravontile {

// Window styles.
inline constexpr DWORD WS_CHILD = 0x40000000u;
inline constexpr DWORD WS_VISIBLE = 0x10000000u;
inline constexpr DWORD WS_BORDER = 0x00800000u;
inline constexpr DWORD WS_VSCROLL = 0x00200000u;
inline constexpr DWORD WS_GROUP = 0x00020000u;
inline constexpr DWORD WS_TABSTOP = 0x00010000u;
inline constexpr DWORD DS_SETFONT = 0x00000040u;

// Extended window styles.
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001u;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200u;
inline constexpr DWORD WS_EX_STATICEDGE = 0x00020000u;

// Button styles; the low four bits are the button's type.
inline constexpr DWORD BS_PUSHBUTTON = 0x0u;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1u;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3u;
inline constexpr DWORD BS_GROUPBOX = 0x7u;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9u;
inline constexpr DWORD BS_TYPEMASK = 0xFu;
inline constexpr DWORD BS_FLAT = 0x8000u;

// Edit styles.
inline constexpr DWORD ES_LEFT = 0x0000u;
inline constexpr DWORD ES_MULTILINE = 0x0004u;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080u;
inline constexpr DWORD ES_READONLY = 0x0800u;

// Combo box styles.
inline constexpr DWORD CBS_DROPDOWN = 0x0002u;
inline constexpr DWORD CBS_SORT = 0x0100u;

enum class DialogControlClass { Button, Edit, Static, ComboBox };

// One control of a template. `id` is -1 for controls that carry no number.
struct DialogItemTemplate {
    DialogControlClass controlClass;
    int id;
    std::string_view text;
    int x;  // dialog units from the form's left edge
    int y;  // dialog units from the form's top edge
    int cx; // width, dialog units
    int cy; // height, dialog units
    DWORD style;
    DWORD exStyle;
};

struct DialogTemplate {
    UINT id; // resource number
    int cx;  // width, dialog units
    int cy;  // height, dialog units
    std::string_view fontName;
    int pointSize;
    DWORD style;
    std::span<const DialogItemTemplate> items;
};

} // namespace dravontile
