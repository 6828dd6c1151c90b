#pragma once
// CLockKeyState: whether Caps Lock, Num Lock and Scroll Lock are on.
//
// Qt offers no portable way to read the lock keys, so the state comes from a
// source: by default the X server's keyboard indicators when the program
// runs on the xcb platform, and all off elsewhere (offscreen, Wayland).
// Tests replace the source with SetSource.

#include <functional>

namespace dravontile {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

class CLockKeyState {
public:
    using Source = std::function<LockKeys()>;

    static LockKeys Query();
    // Replaces the source; an empty function restores the default.
    static void SetSource(Source source);

private:
    static LockKeys QueryPlatform();
};

} // namespace dravontile
