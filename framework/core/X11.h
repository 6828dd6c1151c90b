#pragma once
// Xlib (with the keyboard extension) for the few places that talk to the X
// server directly. Xlib defines macros that clash with Qt's names and ours;
// they are undefined here, so include this after every Qt header.

#include <X11/XKBlib.h>

#undef Bool
#undef None
#undef Status
#undef FocusIn
#undef FocusOut
#undef KeyPress
#undef KeyRelease
