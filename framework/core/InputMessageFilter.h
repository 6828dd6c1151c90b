#pragma once
// CInputMessageFilter: the one application-wide event filter that offers
// every key press and mouse-button press of the program to the application's
// PreTranslateMessage before the event is dispatched, with its message
// number (see InputMessage.h). When PreTranslateMessage returns TRUE the
// event is consumed: it reaches no widget, and a consumed key press types no
// character and triggers no shortcut (its release still passes).
//
// Each event is offered once, to its first receiver: Qt hands an ignored
// event on to the receiver's parents, and those deliveries are not offered
// again. For key presses Qt first asks the focus widget whether it wants the
// key before shortcuts (ShortcutOverride); the key is offered there, so
// that a consumed key can start no menu shortcut either.
//
// A key press consumed here stays consumed when it is delivered again. The
// accessibility bridge, while an assistive tool listens to the keyboard,
// takes each key press as it reaches a window, after its ShortcutOverride
// ran here, and posts a copy of it to that window later (not spontaneous,
// without its time stamp); Qt then asks for a ShortcutOverride again, which
// would run the press's command a second time. So a non-spontaneous key
// press posted to a window gets the answer that the last press of the same
// key and modifiers got: consumed there, before any widget or shortcut sees
// it, when that press was consumed.
//
// Install() puts the filter on the QApplication once; AfxWinMain calls it.
// Qt runs the application's filters last installed first, and some widgets
// install filters of their own there (QMdiArea, which takes Ctrl+Tab for
// itself): MoveToFront, called once such a widget exists, puts this filter
// ahead of them again.

#include "framework/core/InputMessage.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace dravontile {

class CInputMessageFilter : public QObject {
public:
    // Installs the filter on the running QApplication (once per process).
    static void Install();
    // Makes the installed filter run before every other application filter;
    // does nothing while none is installed.
    static void MoveToFront();
    // The message number of `event` for `receiver`, or 0 for an event that
    // is not offered.
    static UINT MessageOf(const QObject* receiver, const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CInputMessageFilter(QObject* parent);
    bool IsPropagation(QObject* watched, QEvent* event);
    bool Offer(QObject* watched, QEvent* event, UINT message);
    // Records whether the press of `key` with `modifiers` was consumed.
    void RememberAnswer(int key, Qt::KeyboardModifiers modifiers, bool consumed);

    // The last event offered and where it went first.
    QEvent* m_lastEvent = nullptr;
    QPointer<QObject> m_lastReceiver;
    // The key press already offered at ShortcutOverride, and whether it was consumed.
    int m_overrideKey = 0;
    Qt::KeyboardModifiers m_overrideModifiers;
    bool m_overrideConsumed = false;
    bool m_overridePending = false;
    // Key and modifiers of the presses whose last offer was consumed.
    struct KeyCombination {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    std::vector<KeyCombination> m_consumedKeys;
};

} // namespace dravontile
