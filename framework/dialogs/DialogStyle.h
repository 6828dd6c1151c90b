#pragma once
// The style of realised dialog controls: the application's style with the
// platform's check box and radio button geometry (a 13-pixel indicator and
// the label 3 pixels after it), so that labels fit the rectangles that the
// templates give them; the edges that a control's window styles ask for;
// and a focus mark on the focused control at all times.
//
// Edges (SetEdges), outermost first, each drawn around the control's whole
// rectangle in the palette's 3-D colours:
//   WS_EX_DLGMODALFRAME  a raised double edge and a line of button face (3 px);
//   WS_BORDER            a thin line in the text colour (1 px; not with
//                        WS_EX_DLGMODALFRAME);
//   WS_EX_CLIENTEDGE     a sunken double edge (2 px);
//   WS_EX_STATICEDGE     a sunken single edge (1 px; not with WS_EX_CLIENTEDGE).
// A push button draws itself inside its edges; a framed control (an edit
// box) gets them as its frame, which its contents stay within.
//
// The focus mark is a dotted rectangle, drawn whether the focus came by
// keyboard or mouse, so that the control that Space or typing will reach
// is always in sight. On a check box or radio button it stays around the
// label, while a click anywhere in the control's rectangle clicks it (and
// assistive tools see the whole rectangle).
//
// The edge of a check box's indicator is drawn in the text colour, or in
// black or white where that is fainter than 3:1 against the window colour
// (WCAG 2.1, 1.4.11), so that an unticked box stays visible in light, dark
// and high-contrast palettes.

#include "framework/core/WinTypes.h"

#include <QProxyStyle>

namespace dravontile {

class CDialogStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, owned by the application object.
    static CDialogStyle* Instance();

    // Gives `widget` the edges of the window styles `style` and `exStyle`
    // (and this style). A QFrame gets a frame exactly as wide.
    static void SetEdges(QWidget* widget, DWORD style, DWORD exStyle);
    // The width in pixels of the edges of `style` and `exStyle` together.
    static int EdgeWidth(DWORD style, DWORD exStyle);
    // Draws those edges on the outer pixels of `rect`; returns what is left inside.
    static QRect DrawEdges(QPainter* painter, const QRect& rect, const QPalette& palette,
                           DWORD style, DWORD exStyle);

    // The colour of a check box indicator's edge in `palette`.
    static QColor IndicatorEdgeColor(const QPalette& palette);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    CDialogStyle();
};

} // namespace dravontile
