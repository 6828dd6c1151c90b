#pragma once
// What a menu bar offers, read as the user sees it: its titles, the popup
// under a title, the item that sends a command.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>

namespace dravontile::test {

inline QStringList MenuBarTitles(const QMenuBar* bar) {
    QStringList titles;
    const QList<QAction*> actions = bar->actions();
    for (const QAction* action : actions)
        titles << action->text();
    return titles;
}

// The popup under `title`, or nullptr.
inline QMenu* MenuBarPopup(const QMenuBar* bar, const QString& title) {
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions)
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// The item of `popup` sending `command`, or nullptr.
inline QAction* MenuItem(const QMenu* popup, unsigned command) {
    const QList<QAction*> actions = popup->actions();
    for (QAction* action : actions)
        if (!action->isSeparator() && action->data().toUInt() == command)
            return action;
    return nullptr;
}

} // namespace dravontile::test
