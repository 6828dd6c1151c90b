#pragma once

#include "IndexedPicture.h"

#include <QImage>

namespace dravontile::pictures {

// Ordered (Bayer 8 x 8) dithering of a true-colour picture to the palette
// (Palette.h); the picture has no background left (no Transparent pixel).
//
// Each pixel is matched to the mix of two palette colours that comes closest
// to it (a colour of the palette matches itself alone); the Bayer threshold
// then picks one of the two, so a smooth gradient between two palette colours
// becomes an even pattern of both. A slight penalty on pairs far apart
// settles ties in favour of the closer pair, so that a colour is not faked by
// mixing opposites.
IndexedPicture Dither(const QImage& image);

} // namespace dravontile::pictures
