#include "Splash.h"

#include "Dither.h"
#include "Palette.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace dravontile::pictures {

namespace {

// The picture's layout, in pixels.
constexpr int Width = 520, Height = 317, PanelWidth = 196, FooterTop = 281;
constexpr int SheetLeft = 30, SheetTop = 44, SheetWidth = 104, SheetHeight = 142;
constexpr int TextLeft = PanelWidth + 28;

// Left panel: deep blue fading to teal; and the footer of the right side.
void PaintPanelAndFooter(QPainter& painter) {
    QLinearGradient panel(0, 0, 0, Height);
    panel.setColorAt(0.0, C(Navy));
    panel.setColorAt(1.0, C(Teal));
    painter.fillRect(QRect(0, 0, PanelWidth, Height), panel);
    painter.fillRect(QRect(PanelWidth, 0, 1, Height), C(Navy));

    painter.fillRect(QRect(PanelWidth + 1, FooterTop, Width - PanelWidth - 1, Height - FooterTop),
                     C(Silver));
    painter.fillRect(QRect(PanelWidth + 1, FooterTop, Width - PanelWidth - 1, 1), C(Grey));
}

// The symptom form: a sheet with a shadow, a title bar, and rows of check
// boxes with text lines, some ticked. The ticks are set pixel by pixel on
// `canvas`, the image that `painter` paints on.
void PaintForm(QPainter& painter, QImage& canvas) {
    const QRect sheet(SheetLeft, SheetTop, SheetWidth, SheetHeight);
    painter.fillRect(sheet.translated(5, 5), C(Black));
    painter.fillRect(sheet, C(White));
    painter.fillRect(QRect(SheetLeft, SheetTop, SheetWidth, 14), C(Silver));
    painter.fillRect(QRect(SheetLeft, SheetTop + 14, SheetWidth, 1), C(Grey));
    painter.fillRect(QRect(SheetLeft + 8, SheetTop + 5, 40, 4), C(Grey));
    const bool ticked[] = {true, false, true, false, false, true, false};
    static const char* const tick[] = {"........XX", ".......XX.", "......XX..", "XX...XX...",
                                       ".XX.XX....", "..XXX.....", "...X......"};
    for (int row = 0; row < 7; ++row) {
        const int top = SheetTop + 24 + row * 16;
        painter.fillRect(QRect(SheetLeft + 8, top, 11, 11), C(Grey));
        painter.fillRect(QRect(SheetLeft + 9, top + 1, 9, 9), C(White));
        painter.fillRect(QRect(SheetLeft + 26, top + 4, row % 3 == 1 ? 52 : 66, 3), C(Silver));
        for (int y = 0; ticked[row] && y < 7; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (tick[y][x] == 'X') {
                    canvas.setPixel(SheetLeft + 9 + x, top + 1 + y, Palette[Green].rgb);
                }
            }
        }
    }
}

// A drop in front of the form's lower right corner, lit from the upper left,
// with a glint; painted anti-aliased (the painter stays so).
void PaintDrop(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF tip(128, 138);
    const double radius = 36, centreY = 252;
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip.x() + 8, tip.y() + 40, tip.x() + radius, centreY - 44, tip.x() + radius,
                 centreY);
    drop.arcTo(QRectF(tip.x() - radius, centreY - radius, 2 * radius, 2 * radius), 0, -180);
    drop.cubicTo(tip.x() - radius, centreY - 44, tip.x() - 8, tip.y() + 40, tip.x(), tip.y());
    QRadialGradient body(QPointF(tip.x() - 10, centreY - 16), 62,
                         QPointF(tip.x() - 14, centreY - 20));
    body.setColorAt(0.0, QColor(0, 170, 255));
    body.setColorAt(0.4, C(Blue));
    body.setColorAt(1.0, C(Navy));
    painter.setPen(QPen(C(Navy), 2.0));
    painter.setBrush(body);
    painter.drawPath(drop);

    painter.setPen(Qt::NoPen);
    painter.setBrush(C(White));
    QPainterPath glint;
    glint.moveTo(tip.x() - 22, centreY - 8);
    glint.cubicTo(tip.x() - 24, centreY - 28, tip.x() - 14, centreY - 48, tip.x() - 8,
                  centreY - 62);
    glint.cubicTo(tip.x() - 12, centreY - 44, tip.x() - 18, centreY - 28, tip.x() - 22,
                  centreY - 8);
    painter.drawPath(glint);
}

// Everything but the lettering, in true colour on white.
QImage PaintPicture() {
    QImage canvas(Width, Height, QImage::Format_RGB32);
    canvas.fill(C(White));
    QPainter painter(&canvas);
    PaintPanelAndFooter(painter);
    PaintForm(painter, canvas);
    PaintDrop(painter);
    painter.end();
    return canvas;
}

// The program's name, bold, at four times the font's size: doubled plainly,
// then smoothed, for square stems with bevelled diagonals.
Ink TitleInk(const PixelFont& font) {
    Ink title = RenderText(font, QStringLiteral("Dravontile"), true);
    for (auto& row : title) {
        std::vector<bool> wide;
        for (const bool ink : row) {
            wide.push_back(ink);
            wide.push_back(ink);
        }
        row = wide;
    }
    Ink tall;
    for (const auto& row : title) {
        tall.push_back(row);
        tall.push_back(row);
    }
    return Scale2x(tall);
}

// The title with its shadow and the rule beneath it, the subject, and the
// version in the footer.
void Letter(IndexedPicture& picture, const PixelFont& font) {
    const Ink title = TitleInk(font);
    Stamp(picture, title, TextLeft + 3, 56 + 3, Silver);
    Stamp(picture, title, TextLeft, 56, Navy);
    for (int x = TextLeft; x < Width - 28; ++x) {
        picture.At(x, 110) = Teal;
        picture.At(x, 111) = Teal;
    }
    DrawText(picture, font, QStringLiteral("Repertorisation of"), TextLeft, 128, 2, false, Black);
    DrawText(picture, font, QStringLiteral("vaginal discharge"), TextLeft, 150, 2, false, Black);
    DrawText(picture, font, QStringLiteral("135 rubrics, 275 remedies"), TextLeft, 194, 1, false,
             Grey);
    const QString version = QStringLiteral("Version 1.0");
    DrawText(picture, font, version, Width - 18 - TextWidth(font, version, 2, false),
             FooterTop + 10, 2, false, Black);
}

} // namespace

IndexedPicture ComposeSplash(const PixelFont& font) {
    IndexedPicture picture = Dither(PaintPicture());
    Letter(picture, font);
    return picture;
}

} // namespace dravontile::pictures
