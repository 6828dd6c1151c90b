#pragma once

// The splash picture's lettering: a pixel font kept as text, one-bit images
// of text in it, and their enlargement with smooth diagonals.

#include "IndexedPicture.h"

#include <QChar>
#include <QString>

#include <map>
#include <vector>

namespace dravontile::pictures {

// Pixel font: "glyph <character>" starts a glyph, its rows follow ('X' ink,
// '.' none), all glyphs equally tall; the row marked by "baseline <n>" in the
// file header is the last row above the descenders.
struct PixelFont {
    int height = 0;
    std::map<QChar, std::vector<QString>> glyphs;
};

// A one-bit image, ink[y][x]; every row equally long.
using Ink = std::vector<std::vector<bool>>;

// Reads the font file; a glyph of uneven rows or of another height ends the
// tool (Fail).
PixelFont ReadFont(const QString& path);

// A one-bit image of `text` in the pixel font, one blank column between
// glyphs; `bold` widens every stroke by one pixel to the right. A character
// without a glyph ends the tool (Fail).
Ink RenderText(const PixelFont& font, const QString& text, bool bold);

// Scale2x (EPX), one-sided: doubles a one-bit image and fills the inner
// steps of diagonal strokes, so that enlarged pixel lettering gets smooth
// diagonals while its outer corners stay square (plain EPX would clip them,
// and a "D" would read as an "O").
Ink Scale2x(const Ink& in);

// The image's width in pixels.
int InkWidth(const Ink& ink);

// Sets the pixels of `picture` under the ink, placed at (left, top), to
// `colour`; ink outside the picture is dropped.
void Stamp(IndexedPicture& picture, const Ink& ink, int left, int top, int colour);

// Draws `text` at (left, top) in `colour`, `scale` a power of two (1, 2, 4),
// each doubling smoothed by Scale2x; returns the width drawn.
int DrawText(IndexedPicture& picture, const PixelFont& font, const QString& text, int left, int top,
             int scale, bool bold, int colour);

// The width of `text` drawn so, without the blank column after its last
// glyph.
int TextWidth(const PixelFont& font, const QString& text, int scale, bool bold);

} // namespace dravontile::pictures
