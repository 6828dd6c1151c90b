/*
 * Describes the two icons as lists of shapes and renders each list twice, as SVG text and as
 * anti-aliased PNG images. The order of a list is the painting order: a later shape covers the
 * earlier ones, and frames come from laying a smaller shape over a larger one. Coordinates stay in
 * grid units and colours stay palette indices until Svg or PaintIcon converts them, so a changed
 * shape reaches both outputs.
 */
#include "ScalableIcons.h"

#include "FileAccess.h"
#include "Palette.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>
#include <string>
#include <utility>

namespace dravontile::pictures {

namespace {

Shape Filled(QPainterPath path, int colour) {
    return {std::move(path), colour, std::nullopt, 1.0};
}

Shape Rectangle(double x, double y, double width, double height, int colour, double radius = 0) {
    QPainterPath path;
    if (radius > 0) {
        path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    } else {
        path.addRect(QRectF(x, y, width, height));
    }
    return Filled(path, colour);
}

Shape Polygon(std::initializer_list<QPointF> corners, int colour) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return Filled(path, colour);
}

// A form row: check box (5 x 5, black frame) at (x, y), a text line beside
// it `line` units long, and a green tick when ticked.
void AddFormRow(std::vector<Shape>& shapes, double x, double y, double line, bool ticked) {
    shapes.push_back(Rectangle(x, y, 5, 5, Black));
    shapes.push_back(Rectangle(x + 1, y + 1, 3, 3, White));
    // With `line` 0 the rectangle has no area and paints nothing.
    shapes.push_back(Rectangle(x + 6, y + 2, line, 1, Grey));
    if (ticked) {
        QPainterPath tick;
        tick.moveTo(x + 1.5, y + 1.8);
        tick.lineTo(x + 2.8, y + 3.4);
        tick.lineTo(x + 5.8, y - 1.2);
        shapes.push_back({tick, std::nullopt, Green, 1.3});
    }
}

// The drop: tip at (cx, tipY), round below around (cx, cy) with radius r,
// lit from the left; navy outline, blue body, an aqua rim and a white glint.
void AddDrop(std::vector<Shape>& shapes, double cx, double tipY, double cy, double r) {
    // The control points of the sides are fractions of this height and of r, so they follow the
    // drop's size. Those at cx + r and cx - r lie straight above the ends of the arc, which makes
    // the joins smooth.
    const double rise = cy - tipY;
    QPainterPath drop;
    drop.moveTo(cx, tipY);
    drop.cubicTo(cx + 0.15 * r, tipY + 0.33 * rise, cx + r, cy - 0.4 * rise, cx + r, cy);
    // Angle 0 is the right end of the circle, where the first curve stops; the negative sweep runs
    // clockwise through the bottom to the left end. A positive one would go over the top.
    drop.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(cx - r, cy - 0.4 * rise, cx - 0.15 * r, tipY + 0.33 * rise, cx, tipY);
    drop.closeSubpath();
    shapes.push_back({drop, Blue, Navy, 1.0});
    QPainterPath rim;
    rim.moveTo(cx - 0.35 * r, tipY + 0.45 * rise);
    rim.cubicTo(cx - 0.75 * r, cy - 0.2 * rise, cx - 0.8 * r, cy, cx - 0.6 * r, cy + 0.55 * r);
    rim.cubicTo(cx - 0.55 * r, cy, cx - 0.5 * r, cy - 0.2 * rise, cx - 0.2 * r, tipY + 0.5 * rise);
    rim.closeSubpath();
    shapes.push_back(Filled(rim, Aqua));
    QPainterPath glint;
    glint.addEllipse(QPointF(cx - 0.42 * r, cy - 0.35 * r), 0.12 * r, 0.3 * r);
    shapes.push_back(Filled(glint, White));
}

QImage PaintIcon(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are undefined, so they must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Scales pen widths too: at size 64 the factor is 2, and a tick's stroke of 1.3 becomes 2.6
    // pixels.
    painter.scale(size / 32.0, size / 32.0);
    for (const Shape& shape : shapes) {
        painter.setBrush(shape.fill ? QBrush(C(*shape.fill)) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke ? QPen(C(*shape.stroke), shape.strokeWidth, Qt::SolidLine,
                                           Qt::RoundCap, Qt::RoundJoin)
                                    : QPen(Qt::NoPen));
        painter.drawPath(shape.path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString SvgNumber(double value) {
    // Six significant digits without trailing zeros, and a '.' as decimal point in any locale, as
    // SVG requires.
    return QString::number(value, 'g', 6);
}

QString SvgColour(int index) {
    return C(index).name();
}

// The path's outline as SVG path data; a subpath that ends where it began
// is closed.
QString SvgPathData(const QPainterPath& path) {
    QString data;
    QPointF start;
    QPointF current;
    auto point = [](const QPointF& p) {
        return SvgNumber(p.x()) + QLatin1Char(' ') + SvgNumber(p.y());
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF p(element.x, element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // A new subpath is about to start, so the previous one is closed here if it came back
            // to its start; the last one is handled after the loop.
            if (!data.isEmpty() && current == start) {
                data += QLatin1String("Z");
            }
            data += QLatin1String("M") + point(p);
            start = p;
            break;
        case QPainterPath::LineToElement:
            data += QLatin1String("L") + point(p);
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements: p is the first control point, the next
            // two are the second control point and the end. All three are used up here, so i skips
            // two, and `continue` keeps `current` at the end point instead of p.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QLatin1String("C") + point(p) + QLatin1Char(' ') +
                    point(QPointF(second.x, second.y)) + QLatin1Char(' ') +
                    point(QPointF(end.x, end.y));
            i += 2;
            current = QPointF(end.x, end.y);
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        current = p;
    }
    if (!data.isEmpty() && current == start) {
        data += QLatin1String("Z");
    }
    return data;
}

std::string Svg(const std::vector<Shape>& shapes) {
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 32 32\">\n");
    for (const Shape& shape : shapes) {
        // A missing fill must be written as none, because SVG fills a path black by default; a
        // missing stroke needs no attribute, as its default is none.
        svg += QLatin1String("  <path d=\"") + SvgPathData(shape.path) +
               QLatin1String("\" fill=\"") +
               (shape.fill ? SvgColour(*shape.fill) : QStringLiteral("none")) + QLatin1Char('"');
        if (shape.stroke) {
            svg += QLatin1String(" stroke=\"") + SvgColour(*shape.stroke) +
                   QLatin1String("\" stroke-width=\"") + SvgNumber(shape.strokeWidth) +
                   QLatin1String("\" stroke-linejoin=\"round\" stroke-linecap=\"round\"");
        }
        svg += QLatin1String("/>\n");
    }
    svg += QLatin1String("</svg>\n");
    return svg.toStdString();
}

} // namespace

std::vector<Shape> ProgramIconShapes() {
    std::vector<Shape> shapes;
    shapes.push_back(Rectangle(2, 3, 20, 28, Black, 1.5));
    shapes.push_back(Rectangle(3, 4, 18, 26, Olive, 1.0));
    // One unit wider and taller than the white sheet laid over it next, so a grey edge shows at
    // the right and bottom.
    shapes.push_back(Rectangle(4, 6, 16, 23, Grey));
    shapes.push_back(Rectangle(4, 6, 15, 22, White));
    // The clip, with its ring.
    shapes.push_back(Rectangle(10, 0, 4, 3, Black, 1.2));
    shapes.push_back(Rectangle(7, 1, 10, 6, Black, 1.0));
    shapes.push_back(Rectangle(8, 3, 8, 3, Silver));
    shapes.push_back(Rectangle(8, 6, 8, 1, Grey));
    shapes.push_back(Rectangle(8, 2, 2, 1, White));
    shapes.push_back(Rectangle(14, 2, 2, 1, White));
    AddFormRow(shapes, 6, 9, 6, true);
    AddFormRow(shapes, 6, 15, 4, false);
    AddFormRow(shapes, 6, 21, 6, true);
    // Comes last so that it lies over the board. Its body reaches down to 24.5 + 6 = 30.5, and
    // half the outline's width makes 31, within the 32 units.
    AddDrop(shapes, 24.5, 11, 24.5, 6);
    return shapes;
}

std::vector<Shape> DocumentIconShapes() {
    std::vector<Shape> shapes;
    shapes.push_back(Polygon({{4, 1}, {20, 1}, {27, 8}, {27, 31}, {4, 31}}, Black));
    shapes.push_back(Polygon({{5, 2}, {19.6, 2}, {26, 8.4}, {26, 30}, {5, 30}}, White));
    shapes.push_back(Rectangle(25, 9, 1, 21, Silver));
    shapes.push_back(Rectangle(5, 29, 21, 1, Silver));
    shapes.push_back(Polygon({{19, 1.5}, {27, 9}, {19, 9}}, Black));
    shapes.push_back(Polygon({{20, 3.8}, {24.4, 8}, {20, 8}}, Silver));
    AddFormRow(shapes, 7, 6, 4, true);
    AddFormRow(shapes, 7, 12, 5, true);
    // The lower two rows have no text line: it would start at x = 7 + 6 = 13, and the drop's left
    // side is at 18.5 - 5 = 13.5.
    AddFormRow(shapes, 7, 18, 0, false);
    AddFormRow(shapes, 7, 24, 0, false);
    AddDrop(shapes, 18.5, 13, 22.5, 5);
    return shapes;
}

void WriteScalableIcon(const QString& out, const char* name, const std::vector<Shape>& shapes) {
    WriteFile(out + QLatin1String(name) + QStringLiteral(".svg"), Svg(shapes));
    // Sizes 16 and 32 must stay out: main writes them from the pixel art under the same name
    // pattern before this call, which would overwrite them.
    for (const int size : {22, 24, 48, 64, 128, 256, 512}) {
        const QString path = out + QLatin1String(name) + QLatin1Char('-') + QString::number(size) +
                             QStringLiteral(".png");
        if (!PaintIcon(shapes, size).save(path, "PNG")) {
            Fail(QStringLiteral("cannot write %1").arg(path));
        }
    }
}

} // namespace dravontile::pictures
