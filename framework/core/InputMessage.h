#pragma once
// MSG: one input event of the program as the application's
// PreTranslateMessage sees it before the event reaches its window: the
// message number of the platform the program was designed on, and the Qt
// event it stands for.
//
// Only input that can close the splash window or start an accelerator is
// offered: key presses and mouse-button presses. Button presses on a
// window's frame, title bar, menu bar or menus count as non-client presses.

#include "framework/core/WinTypes.h"

#include <Qt>

class QEvent;
class QObject;

namespace dravontile {

inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;

struct MSG {
    UINT message = 0;
    QObject* target = nullptr; // the object the event is for (not owned)
    QEvent* event = nullptr;   // the event itself (not owned)
    // Key messages: the Qt key and the modifiers held.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

} // namespace dravontile
