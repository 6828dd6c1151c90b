#pragma once
// The style of realised dialog controls: the application's style with the
// platform's check box and radio button geometry (a 13-pixel indicator and
// the label 3 pixels after it), so that labels fit the rectangles that the
// templates give them.

#include <QProxyStyle>

namespace dravontile {

class DialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, owned by the application object.
    static DialogStyle* Instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    DialogStyle();
};

} // namespace dravontile
