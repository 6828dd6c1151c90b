/*
 * Describes the About box as constant data: three controls, a template that places and styles
 * them, and an accessor returning the one static object by reference. The version line is literal
 * text, so a new version number has to be entered here by hand.
 */
#include "res/AboutDialog.h"

#include "res/Resources.h"

#include <array>

namespace dravontile::res {
namespace {

constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD DS_MODALFRAME = 0x00000080u;
constexpr DWORD SS_ICON = 0x3u;
constexpr DWORD SS_NOPREFIX = 0x80u;

// The icon control's text is the number of the icon it shows (icon 128).
constexpr std::array Items{
    DialogItemTemplate{DialogControlClass::Static, -1, "128", 11, 17, 20, 20,
                       WS_CHILD | WS_VISIBLE | SS_ICON, 0},
    DialogItemTemplate{DialogControlClass::Static, -1, "Dravontile Version 1.0", 40, 10, 119, 8,
                       WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, 0},
    DialogItemTemplate{DialogControlClass::Button, 1, "OK", 178, 7, 50, 14,
                       WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};

// The OK button ends at 178 + 50 = 228, leaving 7 units to the right edge at 235.
constexpr DialogResource About{
    "About Dravontile",
    DialogTemplate{IDD_ABOUTBOX, 235, 55, "MS Sans Serif", 8,
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, Items},
};

// DS_SETFONT has to supply the remaining 0x40 of the low byte 0xC0.
static_assert((WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT) == 0x80C800C0u);

} // namespace

const DialogResource& AboutDialog100() {
    return About;
}

} // namespace dravontile::res
