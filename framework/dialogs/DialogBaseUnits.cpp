#include "framework/dialogs/DialogBaseUnits.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <map>

namespace dravontile {

namespace {
constexpr const char* kStandInFamily = "Liberation Sans";
// Liberation Sans is about 12 % wider than MS Sans Serif at the same
// height; with its letter advance scaled to 88 % the 52-letter width
// (294 px at 11 px) and so every label fits the rectangles laid out for
// the original font.
constexpr qreal kStandInLetterSpacing = 88.0;
constexpr int kLayoutDpi = 96;
} // namespace

int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(c) / 2;
    const long long rounded =
        ((product < 0) != (c < 0)) ? (product - half) / c : (product + half) / c;
    return static_cast<int>(rounded);
}

QFont DialogBaseUnits::TemplateFont(std::string_view fontName, int pointSize) {
    const QString wanted =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    const bool installed = QFontDatabase::families().contains(wanted, Qt::CaseInsensitive);
    QFont font(installed ? wanted : QString::fromLatin1(kStandInFamily));
    font.setPixelSize(MulDiv(pointSize, kLayoutDpi, 72));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleStrategy(QFont::PreferDefault);
    if (!installed)
        font.setLetterSpacing(QFont::PercentageSpacing, kStandInLetterSpacing);
    return font;
}

DialogBaseUnits DialogBaseUnits::Measure(const QFont& font) {
    // Measured once per font: shaping the 52 letters is a good part of a
    // new document window's cost, and the answer never changes while the
    // program runs. GUI thread only, as fonts are.
    static std::map<QString, DialogBaseUnits> measured;
    const QString key = font.key();
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    const DialogBaseUnits units = MeasureNow(font);
    measured.emplace(key, units);
    return units;
}

DialogBaseUnits DialogBaseUnits::MeasureNow(const QFont& font) {
    const QFontMetricsF metrics(font);
    const int width52 = static_cast<int>(std::lround(metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))));
    DialogBaseUnits units;
    units.x = (width52 / 26 + 1) / 2;
    units.y = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    return units;
}

int DialogBaseUnits::ToPixelsX(int units) const {
    return MulDiv(units, x, 4);
}
int DialogBaseUnits::ToPixelsY(int units) const {
    return MulDiv(units, y, 8);
}

QRect DialogBaseUnits::ToPixels(int ux, int uy, int cx, int cy) const {
    return QRect(ToPixelsX(ux), ToPixelsY(uy), ToPixelsX(cx), ToPixelsY(cy));
}

} // namespace dravontile
