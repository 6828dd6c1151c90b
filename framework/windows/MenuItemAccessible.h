#pragma once
// CMenuItemAccessible: what assistive tools see of an item of a menu bar or
// popup menu (a QAction in a QMenuBar or QMenu): a menu item (or separator)
// named by its text without the access-key ampersand, with the Press action
// (Show Menu for an item that opens a submenu), checked while its action is.
//
// Its key binding is the three fields that screen readers read on AT-SPI
// (the bridge joins the list with ";"), in GTK's accelerator syntax:
//   1. the access key within its own menu: "n" for "&New"; "<Alt>f" for
//      "&File" on the menu bar;
//   2. the full access path from the menu bar, the keys separated by ":":
//      "<Alt>f:n";
//   3. the shortcut: "<Control>n" for Ctrl+N.
// A field without a key is empty ("n;<Alt>f:n;" for an item without a
// shortcut); an item with none of the three has no key binding. Qt's own
// menu item hands the bare shortcut ("Ctrl+N"), which screen readers take
// for the access path and do not speak with the item.
//
// Install() makes these the interfaces of every menu item of the program.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QKeySequence;

namespace dravontile {

class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Installs the interface factory; called any number of times, it
    // installs it once.
    static void Install();

    // The key binding's fields for `action` (see above), in order.
    static QStringList KeyBindingOf(const QAction* action);
    // `sequence`'s first key combination in GTK's accelerator syntax
    // ("<Control>n", "<Shift>Delete", "F6"); empty for an empty sequence.
    static QString GtkAccelerator(const QKeySequence& sequence);

    explicit CMenuItemAccessible(QAction* action);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // The menu bar or menu that shows the action, or nullptr.
    QWidget* Owner() const;

    QPointer<QAction> m_action;
};

} // namespace dravontile
