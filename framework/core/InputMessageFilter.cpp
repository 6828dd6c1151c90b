#include "framework/core/InputMessageFilter.h"

#include "framework/core/WinThread.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace dravontile {

namespace {

// Presses on these widgets themselves are on a window's frame, title bar or
// menus, not in a client area.
bool IsNonClient(const QObject* receiver) {
    return qobject_cast<const QMenuBar*>(receiver) != nullptr ||
           qobject_cast<const QMenu*>(receiver) != nullptr ||
           qobject_cast<const QMdiSubWindow*>(receiver) != nullptr;
}

UINT KeyMessage(const QKeyEvent* key) {
    const bool system = (key->modifiers() & Qt::AltModifier) != 0 || key->key() == Qt::Key_Alt ||
                        key->key() == Qt::Key_F10;
    return system ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

QPointer<CInputMessageFilter>& InstalledFilter() {
    static QPointer<CInputMessageFilter> installed;
    return installed;
}

} // namespace

CInputMessageFilter::CInputMessageFilter(QObject* parent) : QObject(parent) {}

void CInputMessageFilter::Install() {
    QPointer<CInputMessageFilter>& installed = InstalledFilter();
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || !installed.isNull())
        return;
    installed = new CInputMessageFilter(application);
    application->installEventFilter(installed);
}

void CInputMessageFilter::MoveToFront() {
    QCoreApplication* application = QCoreApplication::instance();
    if (CInputMessageFilter* installed = InstalledFilter().data();
        installed != nullptr && application != nullptr)
        application->installEventFilter(installed); // again: now it runs first
}

UINT CInputMessageFilter::MessageOf(const QObject* receiver, const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return KeyMessage(static_cast<const QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: {
        const bool nonClient =
            event->type() == QEvent::NonClientAreaMouseButtonPress || IsNonClient(receiver);
        switch (static_cast<const QMouseEvent*>(event)->button()) {
        case Qt::LeftButton:
            return nonClient ? WM_NCLBUTTONDOWN : WM_LBUTTONDOWN;
        case Qt::RightButton:
            return nonClient ? WM_NCRBUTTONDOWN : WM_RBUTTONDOWN;
        case Qt::MiddleButton:
            return nonClient ? WM_NCMBUTTONDOWN : WM_MBUTTONDOWN;
        default:
            return 0;
        }
    }
    default:
        return 0;
    }
}

bool CInputMessageFilter::IsPropagation(QObject* watched, QEvent* event) {
    if (event != m_lastEvent || m_lastReceiver.isNull())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* first = qobject_cast<QWidget*>(m_lastReceiver.data());
    return widget != nullptr && first != nullptr && widget != first && widget->isAncestorOf(first);
}

bool CInputMessageFilter::Offer(QObject* watched, QEvent* event, UINT message) {
    m_lastEvent = event;
    m_lastReceiver = watched;
    CWinThread* app = AfxGetThread();
    if (app == nullptr)
        return false;
    MSG msg;
    msg.message = message;
    msg.target = watched;
    msg.event = event;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        msg.key = key->key();
        msg.modifiers = key->modifiers();
    }
    QPointer<QObject> receiver(watched);
    const bool consumed = app->PreTranslateMessage(&msg) != FALSE;
    // What PreTranslateMessage ran may have opened a modal dialog, whose own
    // loop offered other events meanwhile: this event is the last one again.
    m_lastEvent = event;
    m_lastReceiver = receiver;
    return consumed;
}

void CInputMessageFilter::RememberAnswer(int key, Qt::KeyboardModifiers modifiers, bool consumed) {
    const auto same = [key, modifiers](const KeyCombination& entry) {
        return entry.key == key && entry.modifiers == modifiers;
    };
    const auto found = std::find_if(m_consumedKeys.begin(), m_consumedKeys.end(), same);
    if (consumed && found == m_consumedKeys.end())
        m_consumedKeys.push_back({key, modifiers});
    else if (!consumed && found != m_consumedKeys.end())
        m_consumedKeys.erase(found);
}

bool CInputMessageFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched->isWindowType() && !event->spontaneous()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        for (const KeyCombination& consumed : m_consumedKeys)
            if (consumed.key == key->key() && consumed.modifiers == key->modifiers())
                return true; // a press consumed already, posted again
        return false;
    }
    // Widgets only: a window's own delivery precedes its widget's.
    if (!watched->isWidgetType())
        return false;
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
        type != QEvent::MouseButtonPress && type != QEvent::NonClientAreaMouseButtonPress)
        return false;
    if (IsPropagation(watched, event))
        return false; // offered at its first receiver, which kept it if consumed

    if (type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int pressed = key->key();
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const bool consumed = Offer(watched, event, MessageOf(watched, event));
        // Recorded only now: a command run by this key may have opened a
        // modal dialog whose keys passed through here and set this state
        // for themselves. The press that follows must still find its own
        // answer, or it would run its command a second time.
        m_overrideKey = pressed;
        m_overrideModifiers = modifiers;
        m_overridePending = true;
        m_overrideConsumed = consumed;
        RememberAnswer(pressed, modifiers, consumed);
        if (m_overrideConsumed) {
            // Claim the key so that no shortcut takes it; the press that
            // follows is swallowed below.
            event->accept();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_overridePending && key->key() == m_overrideKey &&
            key->modifiers() == m_overrideModifiers) {
            m_overridePending = false;
            m_lastEvent = event;
            m_lastReceiver = watched;
            return m_overrideConsumed;
        }
        m_overridePending = false;
        const bool consumed = Offer(watched, event, MessageOf(watched, event));
        RememberAnswer(key->key(), key->modifiers(), consumed);
        return consumed;
    }
    const UINT message = MessageOf(watched, event);
    if (message == 0)
        return false;
    return Offer(watched, event, message);
}

} // namespace dravontile
