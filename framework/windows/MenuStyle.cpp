#include "framework/windows/MenuStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace dravontile {

CMenuStyle::CMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

namespace {
QPointer<CMenuStyle> g_instance;
}

CMenuStyle* CMenuStyle::Instance() {
    if (!g_instance) {
        g_instance = new CMenuStyle;
        g_instance->setParent(qApp);
        qAddPostRoutine([] {
            if (CMenuStyle* style = g_instance.data())
                style->m_titleBarIcons = {};
        });
    }
    return g_instance.data();
}

QIcon CMenuStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
    switch (standardIcon) {
    case SP_TitleBarMenuButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarMaxButton:
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
    case SP_TitleBarShadeButton:
    case SP_TitleBarUnshadeButton:
    case SP_TitleBarContextHelpButton: {
        auto made = m_titleBarIcons.find(standardIcon);
        if (made == m_titleBarIcons.end())
            made =
                m_titleBarIcons
                    .emplace(standardIcon, QProxyStyle::standardIcon(standardIcon, option, widget))
                    .first;
        return made->second;
    }
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

int CMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr &&
        item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        // An item that could carry a mark but does not shows nothing there,
        // as on the platform of the menus: no empty box or circle.
        QStyleOptionMenuItem unmarked = *item;
        unmarked.checkType = QStyleOptionMenuItem::NotCheckable;
        drawControl(element, &unmarked, painter, widget);
        return;
    }
    if (element == CE_MenuItem && item != nullptr && (item->state & State_Selected) != 0 &&
        (item->state & State_Enabled) == 0 &&
        item->menuItemType != QStyleOptionMenuItem::Separator) {
        // Drawn as a highlighted item whose text keeps the greyed colour:
        // base styles draw no highlight on a disabled item.
        QStyleOptionMenuItem greyed = *item;
        greyed.state |= State_Enabled;
        const QColor text = item->palette.color(QPalette::Disabled, QPalette::Text);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            greyed.palette.setColor(group, QPalette::HighlightedText, text);
            greyed.palette.setColor(group, QPalette::Text, text);
            greyed.palette.setColor(group, QPalette::WindowText, text);
            greyed.palette.setColor(group, QPalette::ButtonText, text);
        }
        QProxyStyle::drawControl(element, &greyed, painter, widget);
        return;
    }
    if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) != 0 &&
        widget != nullptr && widget->hasFocus()) {
        // The menu bar in keyboard mode (Alt, F10): its current item shows
        // highlighted as when its menu is open; base styles such as Fusion
        // highlight only an open one.
        QStyleOptionMenuItem current = *item;
        current.state |= State_Sunken;
        QProxyStyle::drawControl(element, &current, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace dravontile
