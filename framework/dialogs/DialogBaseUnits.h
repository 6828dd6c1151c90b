#pragma once
// Dialog base units: the pixel size of the template font's average
// character, which scales dialog units to pixels.
//
// As the platform defines them: the horizontal base unit is the width of the
// 52 letters A-Z a-z in pixels, divided by 26, plus one, halved (integer
// arithmetic), i.e. the average letter width rounded; the vertical base unit
// is the font's cell height, ascent and descent each rounded up to whole
// pixels. A dialog unit is a quarter of the horizontal and an eighth of the
// vertical base unit: x, cx -> MulDiv(x, baseX, 4); y, cy -> MulDiv(y, baseY, 8).
//
// "MS Sans Serif" is used where installed. Otherwise "Liberation Sans" (from
// fonts-liberation) stands in, at 8 point on a 96 dpi screen (11 pixels)
// with its letter advance scaled to 88 %: its base units are then those of
// MS Sans Serif 8 point, 6 x 13 pixels, and its labels as wide. Point sizes
// are converted at 96 dpi, the resolution the forms are laid out for.

#include "framework/core/WinTypes.h"

#include <QFont>
#include <QRect>

#include <string_view>

namespace dravontile {

struct DialogBaseUnits {
    int x = 0; // pixels per 4 horizontal dialog units
    int y = 0; // pixels per 8 vertical dialog units

    // The font that a template naming `fontName` at `pointSize` is shown in.
    static QFont TemplateFont(std::string_view fontName, int pointSize);
    static DialogBaseUnits Measure(const QFont& font);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    static DialogBaseUnits MeasureNow(const QFont& font);
};

// Rounded a * b / c, halves away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c);

} // namespace dravontile
