/*
 * Presents QAction items of menus and menu bars to assistive tools and works out their key
 * bindings. Install registers MenuItemFactory with Qt, which then makes a CMenuItemAccessible for
 * an action that a menu or menu bar lists. The object stores just a guarded pointer to the action
 * and derives the rest on each query, starting from the owner that OwnerOf finds. The tree runs
 * from owner to item to submenu, and AccessPath climbs the same links upward to build the full key
 * path.
 */
#include "framework/windows/MenuItemAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace dravontile {

namespace {

// The menu bar or menu among `action`'s widgets that lists it, or nullptr.
QWidget* OwnerOf(const QAction* action) {
    if (action == nullptr)
        return nullptr;
    // An action can also be associated with toolbars or other widgets, which are passed over. If
    // several menus list it, the first one found counts as the owner.
    const QList<QObject*> objects = action->associatedObjects();
    for (QObject* object : objects) {
        auto* widget = qobject_cast<QWidget*>(object);
        if ((qobject_cast<QMenu*>(widget) != nullptr ||
             qobject_cast<QMenuBar*>(widget) != nullptr) &&
            widget->actions().contains(const_cast<QAction*>(action)))
            return widget;
    }
    return nullptr;
}

// The access letter of a menu text in lower case ("&New" gives "n"; "&&" is
// a literal ampersand), or empty.
QString AccessLetter(const QString& text) {
    // The bound keeps i + 1 inside the text, so an ampersand at the very end is ignored.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second half of the pair so that it is not taken for an access mark:
            // "A&&B &C" gives "c", not "b".
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

QString WithoutAmpersands(QString text) {
    // Parks each literal "&&" in a control character while the single marks are removed: "Cut &&
    // &Paste" ends as "Cut & Paste".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The access key of `action` where `owner` shows it: "<Alt>f" on a menu bar.
QString AccessKey(const QAction* action, const QWidget* owner) {
    const QString letter = AccessLetter(action->text());
    if (letter.isEmpty())
        return {};
    return qobject_cast<const QMenuBar*>(owner) != nullptr ? QStringLiteral("<Alt>") + letter
                                                           : letter;
}

// The access keys from the menu bar down to `action`, joined by ":"; empty
// where one is missing or the menu hangs from no menu bar.
QString AccessPath(const QAction* action) {
    // Climbs from the item to the bar, prepending a key at each level. For New in the File menu
    // the first round finds "n" and moves to the File menu's own action; the second finds "<Alt>f"
    // on the menu bar and returns "<Alt>f:n". The limit of 16 levels ends the climb even if menus
    // were linked in a circle.
    QStringList keys;
    const QAction* step = action;
    for (int depth = 0; step != nullptr && depth < 16; ++depth) {
        const QWidget* owner = OwnerOf(step);
        const QString key = owner != nullptr ? AccessKey(step, owner) : QString();
        if (key.isEmpty())
            return {};
        keys.prepend(key);
        if (qobject_cast<const QMenuBar*>(owner) != nullptr)
            return keys.join(QLatin1Char(':'));
        const auto* menu = qobject_cast<const QMenu*>(owner);
        step = menu != nullptr ? menu->menuAction() : nullptr;
    }
    return {};
}

QAccessibleInterface* MenuItemFactory(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Returning nullptr leaves the object to Qt's other factories. That covers objects that are
    // not actions as well as actions shown in no menu.
    return OwnerOf(action) != nullptr ? new CMenuItemAccessible(action) : nullptr;
}

} // namespace

void CMenuItemAccessible::Install() {
    // A function-local static is initialised once, which is what makes repeated calls harmless.
    static const bool installed = [] {
        QAccessible::installFactory(&MenuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString CMenuItemAccessible::GtkAccelerator(const QKeySequence& sequence) {
    if (sequence.isEmpty())
        return {};
    // A sequence may hold several key combinations pressed in turn; the first one alone is
    // converted.
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers.testFlag(Qt::ControlModifier))
        text += QStringLiteral("<Control>");
    if (modifiers.testFlag(Qt::ShiftModifier))
        text += QStringLiteral("<Shift>");
    if (modifiers.testFlag(Qt::AltModifier))
        text += QStringLiteral("<Alt>");
    if (modifiers.testFlag(Qt::MetaModifier))
        text += QStringLiteral("<Super>");
    const Qt::Key key = combination.key();
    // Qt's codes for these keys equal the ASCII capitals and digits, so the cast yields the
    // character itself: Ctrl+N gives "<Control>n".
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return text + QChar(static_cast<char16_t>(key)).toLower();
    // Qt's portable names where X's key names differ.
    static const struct {
        const char* qt;
        const char* gtk;
    } names[] = {{"Backspace", "BackSpace"}, {"Esc", "Escape"},    {"Del", "Delete"},
                 {"Ins", "Insert"},          {"PgUp", "Page_Up"},  {"PgDown", "Page_Down"},
                 {"Space", "space"},         {"Enter", "KP_Enter"}};
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    // Names not in the table, such as "F6", stay as Qt writes them; Ctrl+Shift+PgUp becomes
    // "<Control><Shift>Page_Up". The loop goes on after a match, so an added entry's result must
    // not equal the Qt name of a later entry.
    for (const auto& entry : names)
        if (name == QLatin1String(entry.qt))
            name = QLatin1String(entry.gtk);
    return text + name;
}

QStringList CMenuItemAccessible::KeyBindingOf(const QAction* action) {
    const QWidget* owner = OwnerOf(action);
    if (owner == nullptr)
        return {};
    const QStringList fields{AccessKey(action, owner), AccessPath(action),
                             GtkAccelerator(action->shortcut())};
    // One filled field is enough to return all three, because a field's position tells its
    // meaning. "New" without an access key but with Ctrl+N gives two empty strings and
    // "<Control>n".
    for (const QString& field : fields)
        if (!field.isEmpty())
            return fields;
    return {};
}

// The action is held in a QPointer, which turns null when the action is destroyed. An assistive
// tool may keep asking after that, so the methods test for null before they use the action.
CMenuItemAccessible::CMenuItemAccessible(QAction* action) : m_action(action) {}

QWidget* CMenuItemAccessible::Owner() const {
    return OwnerOf(m_action);
}

void* CMenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters because the class has two bases: it moves the pointer to the action
    // interface part, which a plain this converted to void* would miss.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

bool CMenuItemAccessible::isValid() const {
    return !m_action.isNull() && Owner() != nullptr;
}

QObject* CMenuItemAccessible::object() const {
    return m_action;
}

QWindow* CMenuItemAccessible::window() const {
    const QWidget* owner = Owner();
    if (owner == nullptr)
        return nullptr;
    // A popup menu normally has a native window of its own, while a menu bar is usually drawn
    // inside its main window's, so the nearest native parent is the fallback.
    if (QWindow* window = owner->windowHandle())
        return window;
    const QWidget* native = owner->nativeParentWidget();
    return native != nullptr ? native->windowHandle() : nullptr;
}

QAccessibleInterface* CMenuItemAccessible::childAt(int x, int y) const {
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QAccessibleInterface* CMenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(Owner());
}

QAccessibleInterface* CMenuItemAccessible::child(int index) const {
    // An item has at most one child, the submenu it opens, at index 0. childCount and indexOfChild
    // follow the same rule and must change together with it.
    if (index != 0 || m_action.isNull() || m_action->menu() == nullptr)
        return nullptr;
    return QAccessible::queryAccessibleInterface(m_action->menu());
}

int CMenuItemAccessible::childCount() const {
    return !m_action.isNull() && m_action->menu() != nullptr ? 1 : 0;
}

int CMenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && !m_action.isNull() && m_action->menu() != nullptr &&
                   child->object() == m_action->menu()
               ? 0
               : -1;
}

QString CMenuItemAccessible::text(QAccessible::Text type) const {
    if (m_action.isNull())
        return {};
    switch (type) {
    case QAccessible::Name:
        return WithoutAmpersands(m_action->text());
    case QAccessible::Accelerator:
        if (!m_action->shortcut().isEmpty())
            return m_action->shortcut().toString(QKeySequence::NativeText);
        // Without a shortcut the access key is reported instead: "&File" gives Alt+F in the
        // platform's notation.
        return QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void CMenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect CMenuItemAccessible::rect() const {
    QWidget* owner = Owner();
    // actionGeometry is relative to the owner widget, whereas accessibility rectangles are in
    // screen coordinates, so the owner's global origin is added.
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
        return bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
    if (auto* menu = qobject_cast<QMenu*>(owner))
        return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
    return {};
}

QAccessible::Role CMenuItemAccessible::role() const {
    return !m_action.isNull() && m_action->isSeparator() ? QAccessible::Separator
                                                         : QAccessible::MenuItem;
}

QAccessible::State CMenuItemAccessible::state() const {
    QAccessible::State state;
    const QWidget* owner = Owner();
    // An item whose action or owner is gone reports nothing but invalid; the lines below need
    // both.
    if (m_action.isNull() || owner == nullptr) {
        state.invalid = true;
        return state;
    }
    if (!owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible())
        state.invisible = true;
    if (const auto* menu = qobject_cast<const QMenu*>(owner); menu != nullptr)
        state.focused = menu->activeAction() == m_action;
    else if (const auto* bar = qobject_cast<const QMenuBar*>(owner); bar != nullptr)
        state.focused = bar->activeAction() == m_action;
    if (owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
        state.hotTracked = true;
    if (m_action->isSeparator() || !m_action->isEnabled())
        state.disabled = true;
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

// Disabled items still name their action, although doAction ignores the request for them.
// Separators name none.
QStringList CMenuItemAccessible::actionNames() const {
    if (m_action.isNull() || m_action->isSeparator())
        return {};
    return {m_action->menu() != nullptr ? showMenuAction() : pressAction()};
}

void CMenuItemAccessible::doAction(const QString& actionName) {
    if (m_action.isNull() || !m_action->isEnabled())
        return;
    if (actionName == pressAction()) {
        m_action->trigger();
        return;
    }
    if (actionName != showMenuAction())
        return;
    QMenu* sub = m_action->menu();
    // Show Menu works as a toggle: a submenu that is already open is closed, otherwise the item
    // becomes the active one of its bar or menu.
    if (sub != nullptr && sub->isVisible()) {
        sub->hide();
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(Owner()))
        bar->setActiveAction(m_action);
    else if (auto* menu = qobject_cast<QMenu*>(Owner()))
        menu->setActiveAction(m_action);
}

QStringList CMenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
    // A binding is given just for the action the item really offers, so asking for Press on an
    // item with a submenu returns an empty list.
    if (m_action.isNull() || !actionNames().contains(actionName))
        return {};
    return KeyBindingOf(m_action);
}

} // namespace dravontile
