#pragma once
// COwnedWindow: shows a top-level window that another window owns (its Qt
// parent widget, a visible or hidden frame), the way an owned window behaves
// on Windows: the window system keeps it in front of its owner, not in front
// of other programs' windows, and gives it no taskbar entry.
//
// Window systems tie a window to its owner only when the owner is on screen
// at the time the owned window is mapped: an X window manager ignores a
// transient-for link to a window it does not manage yet, and a Wayland
// compositor takes a parent only from a surface that has its shell role. So
// a window whose owner is still hidden waits, and is shown just after its
// owner is first shown. Where the window system does the placing (Wayland),
// the position asked for is a wish only.

#include <functional>

class QWidget;

namespace dravontile {

class COwnedWindow {
public:
    // Shows `window` (a top-level widget whose parent widget is the owner)
    // at once when its owner is visible or when it has none, otherwise just
    // after the owner is shown; then calls `shown`. Nothing happens when
    // `window` is destroyed first.
    static void Show(QWidget* window, std::function<void()> shown);
    // Shows `window` at once, its owner visible or not. Where the owner is
    // still hidden, the window is tied to it again just after the owner is
    // first shown and brought back in front of it (on X11 by a new
    // WM_TRANSIENT_FOR and a raise, elsewhere by showing it anew).
    static void ShowAtOnce(QWidget* window);
};

} // namespace dravontile
