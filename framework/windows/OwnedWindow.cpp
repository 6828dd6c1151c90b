#include "framework/windows/OwnedWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "framework/core/X11.h"

#include <X11/Xatom.h>

namespace dravontile {

namespace {

// On X11, asks the window manager (EWMH _NET_WM_STATE, set before the window
// is mapped) to leave the window out of taskbars and pagers. Qt adds its own
// states to the property when it maps the window and keeps these.
void LeaveOutOfTaskbar(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return;
    const auto id = static_cast<Window>(window->winId());
    // One round trip for the three names (a window's show waits for the
    // server anyway, but each XInternAtom of a new name is a wait of its own).
    char state[] = "_NET_WM_STATE";
    char skipTaskbar[] = "_NET_WM_STATE_SKIP_TASKBAR";
    char skipPager[] = "_NET_WM_STATE_SKIP_PAGER";
    char* names[] = {state, skipTaskbar, skipPager};
    Atom atoms[3] = {};
    if (XInternAtoms(display, names, 3, False, atoms) == 0)
        return;
    XChangeProperty(display, id, atoms[0], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms + 1), 2);
    XFlush(display);
}

void ShowNow(QWidget* window, const std::function<void()>& shown) {
    QWidget* owner = window->parentWidget();
    if (owner != nullptr) {
        // Both native windows exist before the link is made, so that the
        // owned window names its owner's window, not the application's group.
        owner->winId();
        window->winId();
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    LeaveOutOfTaskbar(window);
    window->show();
    if (shown)
        shown();
}

// A window shown before its owner, tied to the owner now that the owner is
// on screen, and put in front of it.
void TieToShownOwner(QWidget* window) {
    QWidget* owner = window->parentWidget();
    if (owner == nullptr || !window->isVisible())
        return;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (Display* display = x11 != nullptr ? x11->display() : nullptr) {
            // A window manager reads the property anew when it changes.
            auto ownerId = static_cast<Window>(owner->winId());
            XChangeProperty(display, static_cast<Window>(window->winId()), XA_WM_TRANSIENT_FOR,
                            XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&ownerId), 1);
            XFlush(display);
        }
        window->raise();
        return;
    }
    window->hide();
    ShowNow(window, nullptr);
}

// Waits for the owner's first show, then calls `action` once the owner's
// own window is mapped (the show event comes just before that).
class OwnerShowWatch : public QObject {
public:
    OwnerShowWatch(QWidget* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action)) {
        window->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == m_window->parentWidget()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

} // namespace

void COwnedWindow::Show(QWidget* window, std::function<void()> shown) {
    if (window == nullptr)
        return;
    QWidget* owner = window->parentWidget();
    if (owner == nullptr || owner->isVisible()) {
        ShowNow(window, shown);
        return;
    }
    new OwnerShowWatch(window, [window, shown = std::move(shown)] { ShowNow(window, shown); });
}

void COwnedWindow::ShowAtOnce(QWidget* window) {
    if (window == nullptr)
        return;
    QWidget* owner = window->parentWidget();
    const bool ownerShown = owner == nullptr || owner->isVisible();
    ShowNow(window, nullptr);
    if (!ownerShown)
        new OwnerShowWatch(window, [window] { TieToShownOwner(window); });
}

} // namespace dravontile
