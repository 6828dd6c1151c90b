#include "framework/dialogs/DialogStyle.h"

#include <QApplication>
#include <QPointer>

namespace dravontile {

DialogStyle::DialogStyle() : QProxyStyle(QApplication::style()->name()) {}

DialogStyle* DialogStyle::Instance() {
    static QPointer<DialogStyle> instance;
    if (!instance) {
        instance = new DialogStyle;
        instance->setParent(qApp);
    }
    return instance.data();
}

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 3;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace dravontile
