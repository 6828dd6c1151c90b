/*
 * Draws dialog controls with the edges that their window styles ask for, fixed indicator sizes and
 * a focus mark, on top of the application's own style. SetEdges stores the style bits on the
 * widget as dynamic properties and installs the shared instance; when the widget paints,
 * drawControl reads the bits back and hands them to DrawEdges. EdgeWidth and DrawEdges must agree
 * on the pixels that each edge takes, since a frame is sized by the first and painted by the
 * second. Whatever the overrides do not handle goes to the base style.
 */
#include "framework/dialogs/DialogStyle.h"

#include "framework/resources/DialogTemplate.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace dravontile {

namespace {

// Dynamic properties that carry a control's window styles to the painting.
constexpr const char* kStyleProperty = "afxWindowStyle";
constexpr const char* kExStyleProperty = "afxWindowExStyle";

// Reads back what SetEdges stored. False means that there is nothing to draw: no widget, no stored
// styles, or styles whose edges add up to no width. Without stored styles the two outputs are left
// untouched, so the caller initialises them.
bool EdgesOf(const QWidget* widget, DWORD& style, DWORD& exStyle) {
    if (widget == nullptr)
        return false;
    const QVariant styleValue = widget->property(kStyleProperty);
    if (!styleValue.isValid())
        return false;
    style = styleValue.toUInt();
    exStyle = widget->property(kExStyleProperty).toUInt();
    return CDialogStyle::EdgeWidth(style, exStyle) > 0;
}

// WCAG 2.1 relative luminance of an sRGB colour.
double Luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// WCAG 2.1 contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One ring of pixels along the edge of `r`: top and left in `topLeft`,
// bottom and right in `bottomRight`.
void DrawRing(QPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Top and left stop one pixel short, which leaves the top right and bottom left corners to the
    // second colour. A ring of 10 by 6 gets 9 pixels along the top and 5 down the left, then the
    // full 10 and 6 along the bottom and right.
    painter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

bool HasBorder(DWORD style, DWORD exStyle) {
    return (style & WS_BORDER) != 0 && (exStyle & WS_EX_DLGMODALFRAME) == 0;
}

bool HasStaticEdge(DWORD exStyle) {
    return (exStyle & WS_EX_STATICEDGE) != 0 && (exStyle & WS_EX_CLIENTEDGE) == 0;
}

} // namespace

// Given a name, QProxyStyle makes a base style of its own; given the application's style object,
// it would take ownership of it.
CDialogStyle::CDialogStyle() : QProxyStyle(QApplication::style()->name()) {}

CDialogStyle* CDialogStyle::Instance() {
    // The guarded pointer turns null when the application object deletes the style, so a later
    // application object gets a new one rather than a dangling pointer. The application object
    // must exist before the first call.
    static QPointer<CDialogStyle> instance;
    if (!instance) {
        instance = new CDialogStyle;
        instance->setParent(qApp);
    }
    return instance.data();
}

// Each term matches a block of DrawEdges and must change with it. WS_BORDER with WS_EX_CLIENTEDGE
// is 1 + 2 = 3; adding WS_EX_DLGMODALFRAME drops the border and gives 3 + 2 = 5.
int CDialogStyle::EdgeWidth(DWORD style, DWORD exStyle) {
    int width = 0;
    if ((exStyle & WS_EX_DLGMODALFRAME) != 0)
        width += 3;
    if (HasBorder(style, exStyle))
        width += 1;
    if ((exStyle & WS_EX_CLIENTEDGE) != 0)
        width += 2;
    if (HasStaticEdge(exStyle))
        width += 1;
    return width;
}

void CDialogStyle::SetEdges(QWidget* widget, DWORD style, DWORD exStyle) {
    widget->setProperty(kStyleProperty, static_cast<uint>(style));
    widget->setProperty(kExStyleProperty, static_cast<uint>(exStyle));
    // QWidget::setStyle takes no ownership, so one instance can serve many controls.
    widget->setStyle(Instance());
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        const int width = EdgeWidth(style, exStyle);
        // A plain panel is exactly as wide as its line width, so the contents begin where
        // DrawEdges stops.
        frame->setFrameStyle(width > 0 ? QFrame::Panel | QFrame::Plain : QFrame::NoFrame);
        frame->setLineWidth(width);
    }
}

QRect CDialogStyle::DrawEdges(QPainter* painter, const QRect& rect, const QPalette& palette,
                              DWORD style, DWORD exStyle) {
    // What is left shrinks by a pixel on each side after each ring, so the order of the blocks
    // below is the order from the outside in. With WS_EX_CLIENTEDGE alone, 100 by 20 leaves 96 by
    // 16.
    QRect r = rect;
    const QColor highlight = palette.color(QPalette::Light);
    const QColor light = palette.color(QPalette::Midlight);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor darkShadow = palette.color(QPalette::Shadow);
    if ((exStyle & WS_EX_DLGMODALFRAME) != 0) {
        DrawRing(painter, r, light, darkShadow);
        r.adjust(1, 1, -1, -1);
        DrawRing(painter, r, highlight, shadow);
        r.adjust(1, 1, -1, -1);
        const QColor face = palette.color(QPalette::Button);
        DrawRing(painter, r, face, face);
        r.adjust(1, 1, -1, -1);
    }
    if (HasBorder(style, exStyle)) {
        const QColor frame = palette.color(QPalette::WindowText);
        DrawRing(painter, r, frame, frame);
        r.adjust(1, 1, -1, -1);
    }
    if ((exStyle & WS_EX_CLIENTEDGE) != 0) {
        DrawRing(painter, r, shadow, highlight);
        r.adjust(1, 1, -1, -1);
        DrawRing(painter, r, darkShadow, light);
        r.adjust(1, 1, -1, -1);
    }
    if (HasStaticEdge(exStyle)) {
        DrawRing(painter, r, shadow, highlight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

QColor CDialogStyle::IndicatorEdgeColor(const QPalette& palette) {
    constexpr double kMinimumContrast = 3.0; // WCAG 2.1, 1.4.11: non-text contrast
    const QColor background = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (ContrastRatio(text, background) >= kMinimumContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The better of black and white reaches at least about 4.5:1 on any opaque background, so the
    // fallback always meets the minimum. Text of grey 128 on a window of grey 160 has about 1.5:1;
    // black has about 8:1 there and white 2.6:1, so black is taken.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

int CDialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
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

void CDialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // One pixel on, one off, in the text colour.
        painter->save();
        QPen pen(option->palette.color(QPalette::WindowText), 1);
        pen.setCosmetic(true);
        pen.setDashPattern({1.0, 1.0});
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width
        // and height, hence the adjustment that keeps it inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    // The base style goes first, or its own indicator would cover the outline drawn below.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_IndicatorCheckBox) {
        // The base style's edge, drawn over in a colour that stands out.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(IndicatorEdgeColor(option->palette), 1);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

QRect CDialogStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    switch (element) {
    case SE_CheckBoxClickRect:
    case SE_RadioButtonClickRect:
        // As a check box control on the platform of the templates: the whole
        // rectangle that the template gives it takes clicks.
        return option->rect;
    default:
        // The focus rectangles of check boxes and radio buttons come through here unchanged, which
        // keeps their mark apart from the widened click area.
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

void CDialogStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    DWORD style = 0;
    DWORD exStyle = 0;
    const bool edged = EdgesOf(widget, style, exStyle);
    if (element == CE_ShapedFrame && edged) {
        DrawEdges(painter, option->rect, option->palette, style, exStyle); // the frame is the edges
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The option is const, so the smaller rectangle goes into a copy. Without edges the copy keeps
    // the full rectangle.
    QStyleOptionButton within = *button;
    if (edged)
        within.rect = DrawEdges(painter, option->rect, option->palette, style, exStyle);
    QProxyStyle::drawControl(element, &within, painter, widget);
    // Not every base style marks a focused button unless the focus came by
    // keyboard; this one always does.
    if ((within.state & State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        // Copies only the common part, such as state and palette; the rectangle is replaced next.
        focus.QStyleOption::operator=(within);
        // Asked for with the shrunken option, so that the mark lies inside the edges rather than
        // over them.
        focus.rect = subElementRect(SE_PushButtonFocusRect, &within, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace dravontile
