#pragma once
// Basic types, message numbers and notification codes of the framework.
//
// The numbers are those of the platform the program was designed on, so that
// a control's notification, a command and a message keep the numbers that the
// program's tables use.

#include <QString>

#include <cstdint>

namespace dravontile {

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
// The BOOL of `value`: our own code keeps bool and converts here where a
// mirrored function answers BOOL.
constexpr BOOL ToBOOL(bool value) {
    return value ? TRUE : FALSE;
}
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// The framework's string type: text of windows, controls and documents.
using CString = QString;

// Window messages.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_COMMAND = 0x0111;

// Notification codes carried with WM_COMMAND. CN_COMMAND is a command from a
// menu, accelerator or toolbar; CN_UPDATE_COMMAND_UI asks whether a command
// is available (see CCmdUI).
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFFu;

constexpr WPARAM MakeCommandWParam(UINT id, UINT code) {
    return static_cast<WPARAM>((id & 0xFFFFu) | ((code & 0xFFFFu) << 16));
}
constexpr UINT CommandIdOf(WPARAM wParam) {
    return static_cast<UINT>(wParam & 0xFFFFu);
}
constexpr UINT NotifyCodeOf(WPARAM wParam) {
    return static_cast<UINT>((wParam >> 16) & 0xFFFFu);
}

// Message box types and results.
inline constexpr UINT MB_OK = 0x00000000u;
inline constexpr UINT MB_ICONHAND = 0x00000010u;
inline constexpr UINT MB_ICONQUESTION = 0x00000020u;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030u;
inline constexpr UINT MB_ICONASTERISK = 0x00000040u;
inline constexpr UINT MB_ICONMASK = 0x000000F0u;
inline constexpr int IDOK = 1;

// Show states for CWnd::ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// Creation parameters handed to PreCreateWindow and WM_CREATE handlers.
struct CREATESTRUCT {
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

} // namespace dravontile
