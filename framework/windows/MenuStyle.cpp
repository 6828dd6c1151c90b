#include "framework/windows/MenuStyle.h"

#include <QApplication>
#include <QPointer>

namespace dravontile {

MenuStyle::MenuStyle() : QProxyStyle(QApplication::style()->name()) {}

MenuStyle* MenuStyle::Instance() {
    static QPointer<MenuStyle> instance;
    if (!instance) {
        instance = new MenuStyle;
        instance->setParent(qApp);
    }
    return instance.data();
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace dravontile
