/*
 * Query calls the installed source or, while that is empty, QueryPlatform, which asks the X server
 * for each indicator by name; whatever cannot be answered reads as off.
 */
#include "framework/core/LockKeyState.h"

#include <QGuiApplication>

#include "framework/core/X11.h"

namespace dravontile {

namespace {

// Built on first use, so it exists even for a caller that runs during static initialization.
CLockKeyState::Source& CurrentSource() {
    static CLockKeyState::Source source;
    return source;
}

bool IndicatorOn(Display* display, const char* name) {
    // True looks the name up without creating it: a name the server does not know gives 0, and the
    // key reads as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return false;
    int on = 0;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != 0;
}

} // namespace

LockKeys CLockKeyState::Query() {
    const Source& source = CurrentSource();
    return source ? source() : QueryPlatform();
}

void CLockKeyState::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

LockKeys CLockKeyState::QueryPlatform() {
    LockKeys keys;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return keys;
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return keys;
    keys.caps = IndicatorOn(display, "Caps Lock");
    keys.num = IndicatorOn(display, "Num Lock");
    keys.scroll = IndicatorOn(display, "Scroll Lock");
    return keys;
}

} // namespace dravontile
