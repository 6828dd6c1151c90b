#pragma once
// The controls of a dialog template realised as Qt widgets, and the dialog
// keyboard interface over them.
//
// Realise() makes one child widget of `page` per visible template item, in
// template order, at the item's rectangle converted with the base units.
// Items without WS_VISIBLE are not made: they could never be seen, focused
// or clicked. `page` owns the widgets; this object only indexes them.
//
// Notifications: each user action on a button reports exactly once as
// `notify(id, BN_CLICKED)`. A push button reports its clicks (mouse, Space,
// Enter as the default button, an assistive tool's Press action). A check
// box reports every change of its state, whatever made it: a click, Space,
// an assistive tool's Toggle or Press action, or QAbstractButton::toggle
// and setChecked; a radio button reports when it becomes checked. SetCheck
// is the program's own change of a state and reports nothing.
//
// Assistive tools: every control with a caption is named by it (without its
// access-key ampersand); edit boxes are named after their group box. A
// control inside a group box carries the box's caption as its accessible
// description, and group boxes are groupings named by their caption.
//
// Keyboard, for keys sent to any realised control: Tab and Shift+Tab move
// the focus along template order over visible, enabled WS_TABSTOP controls,
// wrapping at both ends; Enter and Return click the default push button
// (BS_DEFPUSHBUTTON) wherever the focus is; Space is left to the focused
// button or check box, which clicks itself.

#include "framework/dialogs/DialogBaseUnits.h"
#include "framework/resources/DialogTemplate.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QWidget;

namespace dravontile {

class CDialogControls : public QObject {
    Q_OBJECT
public:
    using Notify = std::function<void(int id, UINT code)>;

    struct Control {
        const DialogItemTemplate* item;
        QWidget* widget; // owned by the page
    };

    explicit CDialogControls(QObject* parent = nullptr);

    // Called once per object.
    void Realise(const DialogTemplate& dialog, const DialogBaseUnits& units, QWidget* page,
                 Notify notify);

    // Places the realised controls again for `units` (the font's units
    // turned out other than those Realise was given): rectangles and the
    // edit boxes' tab stops.
    void Place(const DialogBaseUnits& units);

    const std::vector<Control>& Controls() const { return m_controls; }
    // The widget of control `id`, or nullptr (unnumbered or not made).
    QWidget* Item(int id) const;

    // Text of an edit, button or group box control; empty for others.
    static QString ControlText(const QWidget* widget);
    static void SetControlText(QWidget* widget, const QString& text);

    // Sets the check state of check box or radio button `id` without
    // reporting it: a change that the program makes, not the user.
    void SetCheck(int id, bool checked);

    // Moves the focus to the next (or previous) tab stop after the focused control.
    void MoveFocus(bool forward);
    // The control that should hold the focus when the form gets it back:
    // the one that had it last while it can still take it, else the first
    // tab stop in template order; nullptr when the form has neither.
    QWidget* FocusControl() const;
    // Whether `widget` is one of the realised controls.
    bool Contains(const QWidget* widget) const;

signals:
    // `control` has taken the focus from the keyboard (Tab, Shift+Tab, an
    // access key), not by a click or the form's activation.
    void controlFocused(QWidget* control);
    // A key other than a lone modifier or lock key is about to reach the
    // focused `control` (before any of the keyboard interface's handling).
    void keyReachesControl(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of Realise, in order.
    void MakeWidgets(const DialogTemplate& dialog, const DialogBaseUnits& units, QWidget* page);
    void SetUpKeyboard();
    void ConnectButtons();
    void NameForAssistiveTools();

    std::vector<Control> m_controls;
    // The first control of each number, for Item: data exchange asks for
    // every control by number.
    std::unordered_map<int, QWidget*> m_byId;
    Notify m_notify; // the buttons' notifications, as Realise was given it
    QAbstractButton* m_defaultButton = nullptr; // BS_DEFPUSHBUTTON: Enter and Return click it
    QPointer<QWidget> m_lastFocus;              // the control that took the focus last
    bool m_settingCheck = false;                // inside SetCheck: changes are not reported
};

} // namespace dravontile
