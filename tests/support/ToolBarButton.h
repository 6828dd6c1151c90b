#pragma once
// A toolbar's button found in the widget tree, as a user or an assistive
// tool finds it, by the command its action sends (the action's data).

#include <QAction>
#include <QList>
#include <QToolBar>
#include <QToolButton>

namespace dravontile::test {

// The first button of `bar` whose action sends `command`, or nullptr.
inline QToolButton* ToolBarButton(const QToolBar* bar, unsigned command) {
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        const QAction* action = button->defaultAction();
        if (action != nullptr && !action->isSeparator() && action->data().toUInt() == command)
            return button;
    }
    return nullptr;
}

} // namespace dravontile::test
