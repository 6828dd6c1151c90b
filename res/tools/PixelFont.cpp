/*
 * Loads the pixel font and turns text into one-bit ink that is enlarged and copied onto a picture
 * in one colour. DrawText runs the whole chain: RenderText lays out the glyphs, Scale2x doubles
 * the result as often as needed, and Stamp colours the picture. RenderText indexes glyph rows by
 * the font's height and relies on ReadFont having checked it.
 */
#include "PixelFont.h"

#include "FileAccess.h"

#include <cstddef>

namespace dravontile::pictures {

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
            // The map's nodes do not move, so the pointer stays valid as glyphs are added. A glyph
            // named twice gets the second set of rows appended to the first.
            current = &font.glyphs[character];
        } else if (current != nullptr) {
            // Lines before the first glyph, such as the baseline header, are passed over; after
            // it, any line not recognised above counts as a glyph row.
            if (!current->empty() && current->front().size() != line.size()) {
                Fail(QStringLiteral("%1: uneven glyph row \"%2\"").arg(path, line));
            }
            current->push_back(line);
        }
    }
    // Waits until the whole file is read, so the height line may stand anywhere.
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

Ink RenderText(const PixelFont& font, const QString& text, bool bold) {
    int width = 0;
    for (const QChar character : text) {
        const auto glyph = font.glyphs.find(character);
        if (glyph == font.glyphs.end()) {
            Fail(QStringLiteral("the font has no glyph '%1'").arg(character));
        }
        // A glyph 5 wide takes 6 columns, or 7 in bold, where the extra column holds the widened
        // stroke.
        width += static_cast<int>(glyph->second.front().size()) + 1 + (bold ? 1 : 0);
    }
    Ink ink(static_cast<std::size_t>(font.height),
            std::vector<bool>(static_cast<std::size_t>(width)));
    int left = 0;
    for (const QChar character : text) {
        const std::vector<QString>& rows = font.glyphs.at(character);
        const int glyphWidth = static_cast<int>(rows.front().size());
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < glyphWidth; ++x) {
                if (rows[static_cast<std::size_t>(y)][x] == QLatin1Char('X')) {
                    ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(left + x)] = true;
                    if (bold) {
                        ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(left + x + 1)] =
                            true;
                    }
                }
            }
        }
        left += glyphWidth + 1 + (bold ? 1 : 0);
    }
    return ink;
}

Ink Scale2x(const Ink& in) {
    const int h = static_cast<int>(in.size());
    const int w = static_cast<int>(in.front().size());
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               in[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    Ink out(static_cast<std::size_t>(h * 2), std::vector<bool>(static_cast<std::size_t>(w * 2)));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y),
                       d = at(x, y + 1);
            bool e0 = p, e1 = p, e2 = p, e3 = p;
            // An inked pixel stays a full 2 x 2 block; a blank one gains ink only in the corner
            // between two inked neighbours, when the other two are blank. With ink at (1, 0) and
            // (0, 1) of a 2 x 2 image, blank (0, 0) sets e3, output (1, 1), and blank (1, 1) sets
            // e0, output (2, 2).
            if (!p) {
                e0 = c && a && !d && !b;
                e1 = a && b && !c && !d;
                e2 = d && c && !b && !a;
                e3 = b && d && !a && !c;
            }
            out[static_cast<std::size_t>(2 * y)][static_cast<std::size_t>(2 * x)] = e0;
            out[static_cast<std::size_t>(2 * y)][static_cast<std::size_t>(2 * x + 1)] = e1;
            out[static_cast<std::size_t>(2 * y + 1)][static_cast<std::size_t>(2 * x)] = e2;
            out[static_cast<std::size_t>(2 * y + 1)][static_cast<std::size_t>(2 * x + 1)] = e3;
        }
    }
    return out;
}

int InkWidth(const Ink& ink) {
    return static_cast<int>(ink.front().size());
}

void Stamp(IndexedPicture& picture, const Ink& ink, int left, int top, int colour) {
    for (std::size_t y = 0; y < ink.size(); ++y) {
        for (std::size_t x = 0; x < ink[y].size(); ++x) {
            const int px = left + static_cast<int>(x), py = top + static_cast<int>(y);
            if (ink[y][x] && picture.Inside(px, py)) {
                picture.At(px, py) = colour;
            }
        }
    }
}

int DrawText(IndexedPicture& picture, const PixelFont& font, const QString& text, int left, int top,
             int scale, bool bold, int colour) {
    Ink ink = RenderText(font, text, bold);
    // Scale 4 passes with s = 1 and s = 2, so two doublings; a scale of 3 would also come out at 4
    // times the size.
    for (int s = 1; s < scale; s *= 2) {
        ink = Scale2x(ink);
    }
    Stamp(picture, ink, left, top, colour);
    return InkWidth(ink);
}

int TextWidth(const PixelFont& font, const QString& text, int scale, bool bold) {
    // A plain glyph 5 wide at scale 2 gives (6 - 1) * 2 = 10, where DrawText returns 12 with the
    // gap included.
    return (InkWidth(RenderText(font, text, bold)) - 1 - (bold ? 1 : 0)) * scale;
}

} // namespace dravontile::pictures
