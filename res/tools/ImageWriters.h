#pragma once

// Image files of an indexed picture. The bitmap and icon files are
// uncompressed, 4 bits per pixel, in the 16-colour palette (Palette.h). A
// file that cannot be written ends the tool (Fail).

#include "IndexedPicture.h"

#include <QString>

#include <vector>

namespace dravontile::pictures {

// A .bmp file; the background is silver.
void WriteBmp(const QString& path, const IndexedPicture& picture);

// A .bmp file of 32 bits per pixel, rows top down, each pixel the 0xffRRGGBB
// word of its colour: its pixel data, read in place, is a QImage of
// Format_RGB32. The background is silver.
void WriteScreenBmp(const QString& path, const IndexedPicture& picture);

// A .ico file holding `images` in their order, each with a transparency mask
// that the background sets.
void WriteIco(const QString& path, const std::vector<IndexedPicture>& images);

// A 32-bit PNG file; the background transparent when `transparent`, else
// silver.
void WritePng(const QString& path, const IndexedPicture& picture, bool transparent);

} // namespace dravontile::pictures
