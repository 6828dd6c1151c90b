// PictureMaker: turns the program's pixel art (text, one character per pixel)
// into the image files that the resource system embeds, and composes the
// splash picture from primitives and a pixel font kept as text.
//
//   PictureMaker <pictures folder> <output folder>
//
// Writes icon128.ico, icon129.ico (32 x 32 and 16 x 16, 4 bits per pixel with
// a transparency mask), icon128-32.png, icon128-16.png, icon129-32.png,
// icon129-16.png, toolbar128.bmp, splash102.bmp (uncompressed, 4 bits per
// pixel) and PNG copies of the two bitmaps. For the desktop's icon theme, the
// two icons' designs also as shapes: icon128.svg, icon129.svg and PNGs
// icon128-<n>.png, icon129-<n>.png for n = 22, 24, 48, 64, 128, 256, 512
// (16 and 32 are the pixel art's). The output depends only on the input
// files: no system font, no time stamp.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The 16-colour palette, in the order of the standard 16-colour display
// palette, and the character that stands for each colour in the text files.
// '.' is the background: transparent in icons, silver in bitmaps.
struct PaletteColour {
    char symbol;
    QRgb rgb;
};
constexpr std::array<PaletteColour, 16> Palette{{
    {'K', 0x000000},
    {'r', 0x800000},
    {'g', 0x008000},
    {'y', 0x808000},
    {'b', 0x000080},
    {'m', 0x800080},
    {'c', 0x008080},
    {'s', 0xC0C0C0},
    {'d', 0x808080},
    {'R', 0xFF0000},
    {'G', 0x00FF00},
    {'Y', 0xFFFF00},
    {'B', 0x0000FF},
    {'M', 0xFF00FF},
    {'C', 0x00FFFF},
    {'W', 0xFFFFFF},
}};
constexpr int Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6,
              Silver = 7, Grey = 8, Red = 9, Lime = 10, Yellow = 11, Blue = 12, Fuchsia = 13,
              Aqua = 14, White = 15;
constexpr int Transparent = -1;

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "PictureMaker: %s\n", qPrintable(message));
    std::exit(1);
}

// A picture as palette indices, Transparent where the background shows.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;

    IndexedPicture() = default;
    IndexedPicture(int w, int h, int fill)
        : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}
    int& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    int At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
    }
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        lines << stream.readLine();
    }
    return lines;
}

int SymbolIndex(QChar symbol, const QString& where) {
    if (symbol == QLatin1Char('.')) {
        return Transparent;
    }
    for (size_t i = 0; i < Palette.size(); ++i) {
        if (symbol == QLatin1Char(Palette[i].symbol)) {
            return static_cast<int>(i);
        }
    }
    Fail(QStringLiteral("%1: '%2' is not a palette colour").arg(where, symbol));
}

// Pixel art file: lines starting with ';' are comments, the rest are rows of
// equal length.
IndexedPicture ReadPixelArt(const QString& path, int width, int height) {
    IndexedPicture picture(width, height, Transparent);
    int y = 0;
    for (const QString& line : ReadLines(path)) {
        if (line.startsWith(QLatin1Char(';')) || line.trimmed().isEmpty()) {
            continue;
        }
        if (line.size() != width || y >= height) {
            Fail(QStringLiteral("%1: row %2 must be %3 pixels, and there must be %4 rows")
                     .arg(path)
                     .arg(y + 1)
                     .arg(width)
                     .arg(height));
        }
        for (int x = 0; x < width; ++x) {
            picture.At(x, y) = SymbolIndex(line[x], path);
        }
        ++y;
    }
    if (y != height) {
        Fail(QStringLiteral("%1: %2 rows, expected %3").arg(path).arg(y).arg(height));
    }
    return picture;
}

void Append16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
void Append32(std::string& out, std::uint32_t value) {
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

// BITMAPINFOHEADER, 16-entry palette and the 4-bit rows, bottom row first,
// each padded to 4 bytes. `headerHeight` is twice the height in icons.
std::string DeviceIndependentBitmap(const IndexedPicture& picture, int headerHeight,
                                    bool withMask) {
    const int colourStride = ((picture.width * 4 + 31) / 32) * 4;
    const int maskStride = ((picture.width + 31) / 32) * 4;
    const int imageBytes =
        colourStride * picture.height + (withMask ? maskStride * picture.height : 0);
    std::string out;
    Append32(out, 40);
    Append32(out, static_cast<std::uint32_t>(picture.width));
    Append32(out, static_cast<std::uint32_t>(headerHeight));
    Append16(out, 1); // planes
    Append16(out, 4); // bits per pixel
    Append32(out, 0); // uncompressed
    Append32(out, static_cast<std::uint32_t>(imageBytes));
    Append32(out, 2835); // 72 dots per inch
    Append32(out, 2835);
    Append32(out, 16);
    Append32(out, 0);
    for (const PaletteColour& colour : Palette) {
        out += static_cast<char>(qBlue(colour.rgb));
        out += static_cast<char>(qGreen(colour.rgb));
        out += static_cast<char>(qRed(colour.rgb));
        out += '\0';
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row(static_cast<size_t>(colourStride), '\0');
        for (int x = 0; x < picture.width; ++x) {
            const int index =
                picture.At(x, y) == Transparent ? (withMask ? Black : Silver) : picture.At(x, y);
            row[static_cast<size_t>(x / 2)] |= static_cast<char>(x % 2 == 0 ? index << 4 : index);
        }
        out += row;
    }
    if (withMask) {
        for (int y = picture.height - 1; y >= 0; --y) {
            std::string row(static_cast<size_t>(maskStride), '\0');
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) == Transparent) {
                    row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
                }
            }
            out += row;
        }
    }
    return out;
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        Fail(QStringLiteral("cannot write %1").arg(path));
    }
}

void WriteBmp(const QString& path, const IndexedPicture& picture) {
    const std::string dib = DeviceIndependentBitmap(picture, picture.height, false);
    std::string out = "BM";
    Append32(out, static_cast<std::uint32_t>(14 + dib.size()));
    Append32(out, 0);
    Append32(out, 14 + 40 + 16 * 4);
    WriteFile(path, out + dib);
}

void WriteIco(const QString& path, const std::vector<IndexedPicture>& images) {
    std::string header;
    Append16(header, 0);
    Append16(header, 1); // icon
    Append16(header, static_cast<unsigned>(images.size()));
    std::string data;
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const IndexedPicture& image : images) {
        const std::string dib = DeviceIndependentBitmap(image, image.height * 2, true);
        header += static_cast<char>(image.width);
        header += static_cast<char>(image.height);
        header += static_cast<char>(16); // colours
        header += '\0';
        Append16(header, 1);
        Append16(header, 4);
        Append32(header, static_cast<std::uint32_t>(dib.size()));
        Append32(header, offset);
        offset += static_cast<std::uint32_t>(dib.size());
        data += dib;
    }
    WriteFile(path, header + data);
}

QImage ToImage(const IndexedPicture& picture, bool transparent) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int index = picture.At(x, y);
            image.setPixel(x, y,
                           index == Transparent
                               ? (transparent ? 0u : (0xFF000000u | Palette[Silver].rgb))
                               : 0xFF000000u | Palette[static_cast<size_t>(index)].rgb);
        }
    }
    return image;
}

void WritePng(const QString& path, const IndexedPicture& picture, bool transparent) {
    if (!ToImage(picture, transparent).save(path, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(path));
    }
}

// ---------------------------------------------------------------------------
// Splash picture.

// Pixel font: "glyph <character>" starts a glyph, its rows follow ('X' ink,
// '.' none), all glyphs equally tall; the row marked by "baseline <n>" in the
// file header is the last row above the descenders.
struct PixelFont {
    int height = 0;
    std::map<QChar, std::vector<QString>> glyphs;
};

PixelFont ReadFont(const QString& path) {
    PixelFont font;
    std::vector<QString>* current = nullptr;
    for (const QString& line : ReadLines(path)) {
        if (line.startsWith(QLatin1Char(';')) || line.isEmpty()) {
            continue;
        }
        if (line.startsWith(QLatin1String("height "))) {
            font.height = line.mid(7).toInt();
        } else if (line.startsWith(QLatin1String("glyph "))) {
            const QString name = line.mid(6);
            const QChar character = name == QLatin1String("space") ? QLatin1Char(' ') : name.at(0);
            current = &font.glyphs[character];
        } else if (current != nullptr) {
            if (!current->empty() && current->front().size() != line.size()) {
                Fail(QStringLiteral("%1: uneven glyph row \"%2\"").arg(path, line));
            }
            current->push_back(line);
        }
    }
    for (const auto& [character, rows] : font.glyphs) {
        if (static_cast<int>(rows.size()) != font.height) {
            Fail(QStringLiteral("%1: glyph '%2' is not %3 rows tall")
                     .arg(path)
                     .arg(character)
                     .arg(font.height));
        }
    }
    return font;
}

// A one-bit image of `text` in the pixel font, one blank column between
// glyphs; `bold` widens every stroke by one pixel to the right.
std::vector<std::vector<bool>> RenderText(const PixelFont& font, const QString& text, bool bold) {
    int width = 0;
    for (const QChar character : text) {
        const auto glyph = font.glyphs.find(character);
        if (glyph == font.glyphs.end()) {
            Fail(QStringLiteral("the font has no glyph '%1'").arg(character));
        }
        width += static_cast<int>(glyph->second.front().size()) + 1 + (bold ? 1 : 0);
    }
    std::vector<std::vector<bool>> ink(static_cast<size_t>(font.height),
                                       std::vector<bool>(static_cast<size_t>(width)));
    int left = 0;
    for (const QChar character : text) {
        const std::vector<QString>& rows = font.glyphs.at(character);
        const int glyphWidth = static_cast<int>(rows.front().size());
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < glyphWidth; ++x) {
                if (rows[static_cast<size_t>(y)][x] == QLatin1Char('X')) {
                    ink[static_cast<size_t>(y)][static_cast<size_t>(left + x)] = true;
                    if (bold) {
                        ink[static_cast<size_t>(y)][static_cast<size_t>(left + x + 1)] = true;
                    }
                }
            }
        }
        left += glyphWidth + 1 + (bold ? 1 : 0);
    }
    return ink;
}

// Scale2x (EPX), one-sided: doubles a one-bit image and fills the inner
// steps of diagonal strokes, so that enlarged pixel lettering gets smooth
// diagonals while its outer corners stay square (plain EPX would clip them,
// and a "D" would read as an "O").
std::vector<std::vector<bool>> Scale2x(const std::vector<std::vector<bool>>& in) {
    const int h = static_cast<int>(in.size());
    const int w = static_cast<int>(in.front().size());
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               in[static_cast<size_t>(y)][static_cast<size_t>(x)];
    };
    std::vector<std::vector<bool>> out(static_cast<size_t>(h * 2),
                                       std::vector<bool>(static_cast<size_t>(w * 2)));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y),
                       d = at(x, y + 1);
            bool e0 = p, e1 = p, e2 = p, e3 = p;
            if (!p) {
                e0 = c && a && !d && !b;
                e1 = a && b && !c && !d;
                e2 = d && c && !b && !a;
                e3 = b && d && !a && !c;
            }
            out[static_cast<size_t>(2 * y)][static_cast<size_t>(2 * x)] = e0;
            out[static_cast<size_t>(2 * y)][static_cast<size_t>(2 * x + 1)] = e1;
            out[static_cast<size_t>(2 * y + 1)][static_cast<size_t>(2 * x)] = e2;
            out[static_cast<size_t>(2 * y + 1)][static_cast<size_t>(2 * x + 1)] = e3;
        }
    }
    return out;
}

int InkWidth(const std::vector<std::vector<bool>>& ink) {
    return static_cast<int>(ink.front().size());
}

void Stamp(IndexedPicture& picture, const std::vector<std::vector<bool>>& ink, int left, int top,
           int colour) {
    for (size_t y = 0; y < ink.size(); ++y) {
        for (size_t x = 0; x < ink[y].size(); ++x) {
            const int px = left + static_cast<int>(x), py = top + static_cast<int>(y);
            if (ink[y][x] && picture.Inside(px, py)) {
                picture.At(px, py) = colour;
            }
        }
    }
}

// Ordered (Bayer 8 x 8) dithering of a true-colour picture to the palette.
// Each pixel is matched to the mix of two palette colours that comes closest
// to it (a colour of the palette matches itself alone); the Bayer threshold
// then picks one of the two, so a smooth gradient between two palette colours
// becomes an even pattern of both. A slight penalty on pairs far apart
// settles ties in favour of the closer pair, so that a colour is not faked by
// mixing opposites.
IndexedPicture Dither(const QImage& image) {
    static constexpr int Bayer[8][8] = {
        {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    struct Rgb {
        double r, g, b;
    };
    auto rgb = [](QRgb value) {
        return Rgb{double(qRed(value)), double(qGreen(value)), double(qBlue(value))};
    };
    auto distance = [](Rgb a, Rgb b) {
        return 0.30 * (a.r - b.r) * (a.r - b.r) + 0.59 * (a.g - b.g) * (a.g - b.g) +
               0.11 * (a.b - b.b) * (a.b - b.b);
    };
    std::map<QRgb, std::pair<std::pair<int, int>, double>>
        cache; // colour -> (pair, share of the second)
    IndexedPicture out(image.width(), image.height(), Black);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            auto found = cache.find(pixel);
            if (found == cache.end()) {
                const Rgb p = rgb(pixel);
                double bestError = 1e30;
                std::pair<std::pair<int, int>, double> best{{0, 0}, 0.0};
                for (int i = 0; i < 16; ++i) {
                    for (int j = i; j < 16; ++j) {
                        const Rgb a = rgb(Palette[size_t(i)].rgb), b = rgb(Palette[size_t(j)].rgb);
                        const double span = distance(a, b);
                        double t = 0.0;
                        if (span > 0.0) {
                            t = (0.30 * (p.r - a.r) * (b.r - a.r) +
                                 0.59 * (p.g - a.g) * (b.g - a.g) +
                                 0.11 * (p.b - a.b) * (b.b - a.b)) /
                                span;
                            t = std::clamp(t, 0.0, 1.0);
                        }
                        const Rgb mix{a.r + t * (b.r - a.r), a.g + t * (b.g - a.g),
                                      a.b + t * (b.b - a.b)};
                        const double error = distance(p, mix) + 0.001 * span;
                        if (error < bestError) {
                            bestError = error;
                            best = {{i, j}, t};
                        }
                    }
                }
                found = cache.emplace(pixel, best).first;
            }
            const auto& [pair, share] = found->second;
            const double threshold = (Bayer[y % 8][x % 8] + 0.5) / 64.0;
            out.At(x, y) = share > threshold ? pair.second : pair.first;
        }
    }
    return out;
}

QColor C(int index) {
    return QColor::fromRgb(Palette[static_cast<size_t>(index)].rgb);
}

// Draws `text` at (left, top) in `colour`, `scale` a power of two (1, 2, 4),
// each doubling smoothed by Scale2x.
int DrawText(IndexedPicture& picture, const PixelFont& font, const QString& text, int left, int top,
             int scale, bool bold, int colour) {
    std::vector<std::vector<bool>> ink = RenderText(font, text, bold);
    for (int s = 1; s < scale; s *= 2) {
        ink = Scale2x(ink);
    }
    Stamp(picture, ink, left, top, colour);
    return InkWidth(ink);
}

int TextWidth(const PixelFont& font, const QString& text, int scale, bool bold) {
    return (InkWidth(RenderText(font, text, bold)) - 1 - (bold ? 1 : 0)) * scale;
}

// The splash picture, 520 x 317: on the left a panel with the program's
// motif (a symptom form with ticked boxes and a drop), on the right its name,
// subject and version.
IndexedPicture ComposeSplash(const PixelFont& font) {
    constexpr int Width = 520, Height = 317, PanelWidth = 196, FooterTop = 281;
    constexpr int SheetLeft = 30, SheetTop = 44, SheetWidth = 104, SheetHeight = 142;
    QImage canvas(Width, Height, QImage::Format_RGB32);
    canvas.fill(C(White));
    {
        QPainter painter(&canvas);

        // Left panel: deep blue fading to teal.
        QLinearGradient panel(0, 0, 0, Height);
        panel.setColorAt(0.0, C(Navy));
        panel.setColorAt(1.0, C(Teal));
        painter.fillRect(QRect(0, 0, PanelWidth, Height), panel);
        painter.fillRect(QRect(PanelWidth, 0, 1, Height), C(Navy));

        // Footer of the right side.
        painter.fillRect(
            QRect(PanelWidth + 1, FooterTop, Width - PanelWidth - 1, Height - FooterTop),
            C(Silver));
        painter.fillRect(QRect(PanelWidth + 1, FooterTop, Width - PanelWidth - 1, 1), C(Grey));

        // The symptom form: a sheet with a shadow, a title bar, and rows of check
        // boxes with text lines, some ticked.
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

        // A drop in front of the form's lower right corner, lit from the upper
        // left.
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
        // Glint.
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
    IndexedPicture picture = Dither(canvas);

    const int textLeft = PanelWidth + 28;
    std::vector<std::vector<bool>> title = RenderText(font, QStringLiteral("Dravontile"), true);
    // Doubled plainly, then smoothed: square stems with bevelled diagonals.
    for (auto& row : title) {
        std::vector<bool> wide;
        for (const bool ink : row) {
            wide.push_back(ink);
            wide.push_back(ink);
        }
        row = wide;
    }
    std::vector<std::vector<bool>> tall;
    for (const auto& row : title) {
        tall.push_back(row);
        tall.push_back(row);
    }
    title = Scale2x(tall);
    Stamp(picture, title, textLeft + 3, 56 + 3, Silver);
    Stamp(picture, title, textLeft, 56, Navy);
    for (int x = textLeft; x < Width - 28; ++x) {
        picture.At(x, 110) = Teal;
        picture.At(x, 111) = Teal;
    }
    DrawText(picture, font, QStringLiteral("Repertorisation of"), textLeft, 128, 2, false, Black);
    DrawText(picture, font, QStringLiteral("vaginal discharge"), textLeft, 150, 2, false, Black);
    DrawText(picture, font, QStringLiteral("135 rubrics, 275 remedies"), textLeft, 194, 1, false,
             Grey);
    const QString version = QStringLiteral("Version 1.0");
    DrawText(picture, font, version, Width - 18 - TextWidth(font, version, 2, false),
             FooterTop + 10, 2, false, Black);
    return picture;
}

// ---------------------------------------------------------------------------
// Scalable icons: the designs of the two pixel-art icons as shapes on their
// 32 x 32 grid (pixel (x, y) of the art covers the unit square at (x, y)),
// painted anti-aliased at any size and written as SVG from the same shapes,
// in the same palette.

struct Shape {
    QPainterPath path;
    std::optional<int> fill;   // palette index
    std::optional<int> stroke; // palette index; round joins and caps
    double strokeWidth = 1.0;
};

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
    const double rise = cy - tipY;
    QPainterPath drop;
    drop.moveTo(cx, tipY);
    drop.cubicTo(cx + 0.15 * r, tipY + 0.33 * rise, cx + r, cy - 0.4 * rise, cx + r, cy);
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

// Icon 128: a clipboard holding a ticked symptom form, and a drop.
std::vector<Shape> ProgramIconShapes() {
    std::vector<Shape> shapes;
    shapes.push_back(Rectangle(2, 3, 20, 28, Black, 1.5));
    shapes.push_back(Rectangle(3, 4, 18, 26, Olive, 1.0));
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
    AddDrop(shapes, 24.5, 11, 24.5, 6);
    return shapes;
}

// Icon 129: a page with a folded corner, ticked form rows and the drop.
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
    AddFormRow(shapes, 7, 18, 0, false);
    AddFormRow(shapes, 7, 24, 0, false);
    AddDrop(shapes, 18.5, 13, 22.5, 5);
    return shapes;
}

QImage PaintIcon(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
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

void WriteScalableIcon(const QString& out, const char* name, const std::vector<Shape>& shapes) {
    WriteFile(out + QLatin1String(name) + QStringLiteral(".svg"), Svg(shapes));
    for (const int size : {22, 24, 48, 64, 128, 256, 512}) {
        const QString path = out + QLatin1String(name) + QLatin1Char('-') + QString::number(size) +
                             QStringLiteral(".png");
        if (!PaintIcon(shapes, size).save(path, "PNG")) {
            Fail(QStringLiteral("cannot write %1").arg(path));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: PictureMaker <pictures folder> <output folder>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    for (const char* name : {"icon128", "icon129"}) {
        const IndexedPicture large =
            ReadPixelArt(in + QLatin1String(name) + QStringLiteral("-32.txt"), 32, 32);
        const IndexedPicture small =
            ReadPixelArt(in + QLatin1String(name) + QStringLiteral("-16.txt"), 16, 16);
        WriteIco(out + QLatin1String(name) + QStringLiteral(".ico"), {large, small});
        WritePng(out + QLatin1String(name) + QStringLiteral("-32.png"), large, true);
        WritePng(out + QLatin1String(name) + QStringLiteral("-16.png"), small, true);
    }

    WriteScalableIcon(out, "icon128", ProgramIconShapes());
    WriteScalableIcon(out, "icon129", DocumentIconShapes());

    const IndexedPicture toolbar = ReadPixelArt(in + QStringLiteral("toolbar128.txt"), 128, 15);
    WriteBmp(out + QStringLiteral("toolbar128.bmp"), toolbar);
    WritePng(out + QStringLiteral("toolbar128.png"), toolbar, false);

    const IndexedPicture splash = ComposeSplash(ReadFont(in + QStringLiteral("font.txt")));
    WriteBmp(out + QStringLiteral("splash102.bmp"), splash);
    WritePng(out + QStringLiteral("splash102.png"), splash, false);
    return 0;
}
