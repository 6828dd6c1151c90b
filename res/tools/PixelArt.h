#pragma once

#include "IndexedPicture.h"

#include <QString>

namespace dravontile::pictures {

// Reads a pixel-art file: one character per pixel (a palette symbol, or '.'
// for the background), `height` rows of `width` characters; lines starting
// with ';' are comments, and blank lines are skipped. A file of another size
// or with another character ends the tool (Fail).
IndexedPicture ReadPixelArt(const QString& path, int width, int height);

} // namespace dravontile::pictures
