/*
 * Turns a text drawing into palette indices, checking its size row by row and once more at the
 * end.
 */
#include "PixelArt.h"

#include "FileAccess.h"
#include "Palette.h"

#include <cstddef>

namespace dravontile::pictures {

namespace {

// Case matters: 'r' is index 1 (maroon), 'R' is index 9 (red).
int SymbolIndex(QChar symbol, const QString& where) {
    if (symbol == QLatin1Char('.')) {
        return Transparent;
    }
    for (std::size_t i = 0; i < Palette.size(); ++i) {
        if (symbol == QLatin1Char(Palette[i].symbol)) {
            return static_cast<int>(i);
        }
    }
    Fail(QStringLiteral("%1: '%2' is not a palette colour").arg(where, symbol));
}

} // namespace

IndexedPicture ReadPixelArt(const QString& path, int width, int height) {
    IndexedPicture picture(width, height, Transparent);
    int y = 0;
    for (const QString& line : ReadLines(path)) {
        if (line.startsWith(QLatin1Char(';')) || line.trimmed().isEmpty()) {
            continue;
        }
        // Checked before the row is stored, because At does no bounds check. y counts accepted
        // rows, so the message numbers rows of the drawing, not lines of the file.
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
    // Too many rows fail in the loop; too few show only here.
    if (y != height) {
        Fail(QStringLiteral("%1: %2 rows, expected %3").arg(path).arg(y).arg(height));
    }
    return picture;
}

} // namespace dravontile::pictures
