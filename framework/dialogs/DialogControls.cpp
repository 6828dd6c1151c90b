/*
 * Turns the items of a dialog template into Qt widgets on a page and then runs their keyboard,
 * focus, notifications and accessible names. Realise does the set-up once: it makes the widgets,
 * and the later passes walk the resulting m_controls list in template order. Afterwards button
 * signals go out through the notify callback, and eventFilter, installed on the controls, handles
 * Tab and Enter itself and records where the focus was. Each Control keeps a pointer to its
 * template item, so the template's items must stay in place for as long as this object is used.
 */
#include "framework/dialogs/DialogControls.h"

#include "framework/dialogs/DialogEdit.h"
#include "framework/dialogs/DialogGroupBox.h"
#include "framework/dialogs/DialogStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dravontile {

namespace {

// The length is passed explicitly, so the template text need not end in a zero.
QString TextOf(const DialogItemTemplate& item) {
    return QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
}

// Doubled ampersands are parked as \x01 while the single ones are removed, then come back as one:
// "Save && &Exit" becomes "Save & Exit". Removing first would lose the literal ampersand too.
QString WithoutMnemonic(QString text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QWidget* MakeWidget(const DialogItemTemplate& item, const DialogBaseUnits& units, QWidget* page) {
    const QString text = TextOf(item);
    switch (item.controlClass) {
    case DialogControlClass::Button:
        // The type is a number in the low four bits, not a set of flags, so it is compared whole:
        // style 0x8009 masks to 9, a radio button, although its lowest bit alone would match
        // BS_DEFPUSHBUTTON.
        switch (item.style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return new CDialogGroupBox(text, (item.style & BS_FLAT) != 0,
                                       (item.exStyle & WS_EX_CLIENTEDGE) != 0, page);
        case BS_AUTOCHECKBOX: {
            auto* box = new QCheckBox(text, page);
            box->setStyle(CDialogStyle::Instance());
            return box;
        }
        case BS_AUTORADIOBUTTON: {
            auto* radio = new QRadioButton(text, page);
            radio->setStyle(CDialogStyle::Instance());
            return radio;
        }
        default: {
            auto* button = new QPushButton(text, page);
            // With auto-default left on, a QDialog would make whichever push button has the focus
            // its default. Here the default stays with the button that the template marks.
            button->setAutoDefault(false);
            button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            CDialogStyle::SetEdges(button, item.style, item.exStyle);
            return button;
        }
        }
    case DialogControlClass::Edit:
        if ((item.style & ES_MULTILINE) != 0) {
            auto* edit = new CDialogEdit((item.style & ES_READONLY) != 0,
                                         units.ToPixelsX(CDialogEdit::kTabStopUnits), page);
            CDialogStyle::SetEdges(edit, item.style, item.exStyle);
            edit->SetText(text);
            return edit;
        } else {
            auto* edit = new QLineEdit(text, page);
            edit->setReadOnly((item.style & ES_READONLY) != 0);
            return edit;
        }
    case DialogControlClass::ComboBox:
        return new QComboBox(page);
    case DialogControlClass::Static:
        return new QLabel(text, page);
    }
    return nullptr;
}

// With base units of 6 x 13, an item at (10, 8) sized 40 x 14 lands at (15, 13) with 60 x 23
// pixels; the height is 22.75 rounded.
QRect PlaceOf(const DialogItemTemplate& item, const DialogBaseUnits& units) {
    return units.ToPixels(item.x, item.y, item.cx, item.cy);
}

bool IsGroupBox(const DialogItemTemplate& item) {
    return item.controlClass == DialogControlClass::Button &&
           (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsDefaultPushButton(const DialogItemTemplate& item) {
    return item.controlClass == DialogControlClass::Button &&
           (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Tests isHidden rather than isVisible, so that a control on a page that is not on the screen yet
// still counts as a stop.
bool IsTabStop(const CDialogControls::Control& control) {
    const QWidget* widget = control.widget;
    return (control.item->style & WS_TABSTOP) != 0 && widget != nullptr && widget->isEnabled() &&
           !widget->isHidden();
}

// A group box's frame in its page and its caption without the access-key
// ampersand.
struct GroupBoxArea {
    const QWidget* widget;
    QRect geometry;
    QString caption;
};

// Caption of the smallest box around the middle of `widget` (not `widget`
// itself), or empty. The middle, as a control may stand out of its box by a
// unit ("85. Sexual excitement " does).
QString EnclosingCaption(const std::vector<GroupBoxArea>& boxes, const QWidget* widget) {
    const QPoint middle = widget->geometry().center();
    const GroupBoxArea* enclosing = nullptr;
    for (const GroupBoxArea& box : boxes) {
        if (box.widget == widget || !box.geometry.contains(middle))
            continue;
        // The smaller area wins, so in nested boxes the inner one is found: 80 x 40 (3200) beats
        // 200 x 100 (20000). If that box has no caption the result is empty; the outer box is not
        // tried instead.
        if (enclosing == nullptr || box.geometry.width() * box.geometry.height() <
                                        enclosing->geometry.width() * enclosing->geometry.height())
            enclosing = &box;
    }
    return enclosing != nullptr ? enclosing->caption : QString();
}

} // namespace

CDialogControls::CDialogControls(QObject* parent) : QObject(parent) {}

// The order matters: the later steps walk the list that MakeWidgets fills, and the naming step
// also needs the geometry set there to tell which group box surrounds a control.
void CDialogControls::Realise(const DialogTemplate& dialog, const DialogBaseUnits& units,
                              QWidget* page, Notify notify) {
    m_notify = std::move(notify);
    MakeWidgets(dialog, units, page);
    SetUpKeyboard();
    ConnectButtons();
    NameForAssistiveTools();
}

// Items without WS_VISIBLE get no widget at all, so Item finds nothing under their numbers and
// they take no part in tabbing or naming.
void CDialogControls::MakeWidgets(const DialogTemplate& dialog, const DialogBaseUnits& units,
                                  QWidget* page) {
    for (const DialogItemTemplate& item : dialog.items) {
        if ((item.style & WS_VISIBLE) == 0)
            continue;
        QWidget* widget = MakeWidget(item, units, page);
        widget->setGeometry(PlaceOf(item, units));
        if (IsGroupBox(item))
            widget->lower(); // frames stay beneath the controls they hold
        m_controls.push_back({&item, widget});
        m_byId.emplace(item.id, widget);
    }
}

// Lays the existing widgets out again for other base units. Tab stops are held in pixels, so a
// multi-line edit needs them recomputed along with its rectangle.
void CDialogControls::Place(const DialogBaseUnits& units) {
    for (const Control& control : m_controls) {
        control.widget->setGeometry(PlaceOf(*control.item, units));
        if (auto* edit = qobject_cast<CDialogEdit*>(control.widget))
            edit->setTabStopDistance(units.ToPixelsX(CDialogEdit::kTabStopUnits));
    }
}

void CDialogControls::SetUpKeyboard() {
    QWidget* previousTabStop = nullptr;
    for (const Control& control : m_controls) {
        if (IsGroupBox(*control.item))
            continue;
        const bool tabStop = (control.item->style & WS_TABSTOP) != 0;
        // A control without WS_TABSTOP can still take the focus by a click, and the filter below
        // watches it as well, so Tab and Enter work from there too.
        control.widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        control.widget->installEventFilter(this);
        if (tabStop) {
            if (previousTabStop != nullptr)
                QWidget::setTabOrder(previousTabStop, control.widget);
            previousTabStop = control.widget;
        }
    }
}

void CDialogControls::ConnectButtons() {
    for (const Control& control : m_controls) {
        auto* button = qobject_cast<QAbstractButton*>(control.widget);
        if (button == nullptr)
            continue;
        const int id = control.item->id;
        if (!button->isCheckable()) {
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (m_notify)
                    m_notify(id, BN_CLICKED);
            });
        } else {
            // Every way of changing a check state ends in `toggled`, once per
            // change; `clicked` would miss QAbstractButton::toggle, which an
            // assistive tool's Toggle action calls. A radio button that an
            // exclusive group unchecks is not the one the user chose.
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            // When radio button 2 is chosen while 1 is on, both emit `toggled`; only 2 reports, as
            // its `on` is true. A check box reports both ways. Changes made by SetCheck are
            // silent.
            connect(button, &QAbstractButton::toggled, this, [this, id, radio](bool on) {
                if (m_notify && !m_settingCheck && (on || !radio))
                    m_notify(id, BN_CLICKED);
            });
        }
        if (IsDefaultPushButton(*control.item))
            m_defaultButton = button;
    }
}

// Names from the controls' own texts come first, because the last pass uses the group caption as a
// name only where none was set.
void CDialogControls::NameForAssistiveTools() {
    for (const Control& control : m_controls) {
        if (IsGroupBox(*control.item) || control.item->text.empty())
            continue;
        // A button holds its caption already.
        const auto* button = qobject_cast<const QAbstractButton*>(control.widget);
        control.widget->setAccessibleName(
            WithoutMnemonic(button != nullptr ? button->text() : TextOf(*control.item)));
    }
    // The group boxes' frames and captions, gathered once: every control
    // looks for the one around it.
    std::vector<GroupBoxArea> boxes;
    for (const Control& control : m_controls) {
        if (auto* group = qobject_cast<const CDialogGroupBox*>(control.widget))
            boxes.push_back({group, group->geometry(), WithoutMnemonic(group->Caption())});
    }
    for (const Control& control : m_controls) {
        const QString caption = EnclosingCaption(boxes, control.widget);
        if (caption.isEmpty())
            continue;
        // The section a control belongs to, told when it takes the focus:
        // the caption of the group box around it.
        if (!IsGroupBox(*control.item) && caption != control.widget->accessibleName())
            control.widget->setAccessibleDescription(caption);
        // Controls with no caption of their own (edit boxes) are named after
        // the group box that holds them, so assistive tools can tell them apart.
        if (control.widget->accessibleName().isEmpty())
            control.widget->setAccessibleName(caption);
    }
}

// `toggled` is emitted inside setChecked, so the flag mutes the notification for this button and
// for any radio button that the change unchecks. Unknown numbers and buttons that cannot be
// checked are ignored.
void CDialogControls::SetCheck(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Item(id));
    if (button == nullptr || !button->isCheckable())
        return;
    m_settingCheck = true;
    button->setChecked(checked);
    m_settingCheck = false;
}

// -1 never finds a control, even though items numbered -1 are entered in m_byId like the others.
QWidget* CDialogControls::Item(int id) const {
    if (id == -1)
        return nullptr;
    const auto found = m_byId.find(id);
    return found != m_byId.end() ? found->second : nullptr;
}

// Button texts come back with their access-key ampersands. Kinds not tested here, such as combo
// boxes, give an empty string.
QString CDialogControls::ControlText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const CDialogEdit*>(widget))
        return edit->Text();
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const CDialogGroupBox*>(widget))
        return group->Caption();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// Group boxes and combo boxes are left unchanged.
void CDialogControls::SetControlText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<CDialogEdit*>(widget))
        edit->SetText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
}

// Steps through the controls in template order and wraps at both ends, passing over those that are
// not usable tab stops. The last step returns to the starting control, so a lone tab stop gets the
// focus again; with no tab stop nothing happens.
void CDialogControls::MoveFocus(bool forward) {
    const int count = static_cast<int>(m_controls.size());
    if (count == 0)
        return;
    int current = -1;
    for (int i = 0; i < count; ++i) {
        const QWidget* widget = m_controls[static_cast<std::size_t>(i)].widget;
        if (widget != nullptr && widget->hasFocus())
            current = i;
    }
    // With no control focused, the start is chosen so that the first step lands on the first
    // control going forward, or on the last going backward.
    if (current < 0)
        current = forward ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        // The added count keeps the index from going negative: with 5 controls, one step back from
        // 0 gives -1, then 4.
        const int index = ((current + (forward ? step : -step)) % count + count) % count;
        const Control& candidate = m_controls[static_cast<std::size_t>(index)];
        if (IsTabStop(candidate)) {
            candidate.widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// The last focused control need not be a tab stop, so one reached by a click is returned as well.
// If it is now disabled or hidden, the first usable tab stop takes its place.
QWidget* CDialogControls::FocusControl() const {
    QWidget* last = m_lastFocus.data();
    if (last != nullptr && last->isEnabled() && !last->isHidden() &&
        last->focusPolicy() != Qt::NoFocus)
        return last;
    for (const Control& control : m_controls)
        if (IsTabStop(control))
            return control.widget;
    return nullptr;
}

// Matches the controls themselves only; a child widget inside one does not count.
bool CDialogControls::Contains(const QWidget* widget) const {
    if (widget == nullptr)
        return false;
    for (const Control& control : m_controls)
        if (control.widget == widget)
            return true;
    return false;
}

bool CDialogControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Recorded for every focus reason, since FocusControl relies on it, but controlFocused is
        // emitted only for keyboard moves, not for a click or a window activation.
        m_lastFocus = qobject_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_lastFocus != nullptr &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason))
            emit controlFocused(m_lastFocus);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier; without this mask it would not count as a plain
    // Enter below.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier);
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        break;
    default:
        // Emitted before the key takes effect, so for Tab it names the control being left.
        // Modifier and lock keys pressed alone do not emit it.
        if (auto* control = qobject_cast<QWidget*>(watched);
            control != nullptr && control->hasFocus())
            emit keyReachesControl(control);
        break;
    }
    switch (key->key()) {
    case Qt::Key_Tab:
        // Other combinations, such as Ctrl+Tab, pass on to the control.
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            MoveFocus(modifiers == Qt::NoModifier);
            return true;
        }
        break;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Key_Backtab, normally with Shift still set, so Shift is
        // disregarded here.
        if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
            MoveFocus(false);
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Plain Enter is consumed even when there is no usable default button, so it neither
        // presses another focused button nor starts a new line in a multi-line edit. With a
        // modifier it goes through to the control.
        if (modifiers == Qt::NoModifier) {
            QAbstractButton* button = m_defaultButton;
            if (button != nullptr && button->isEnabled() && button->isVisible())
                button->click();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dravontile
