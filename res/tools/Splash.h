#pragma once

#include "IndexedPicture.h"
#include "PixelFont.h"

namespace dravontile::pictures {

// The splash picture, 520 x 317: on the left a panel with the program's
// motif (a symptom form with ticked boxes and a drop), on the right its name,
// subject and version, lettered in `font`.
IndexedPicture ComposeSplash(const PixelFont& font);

} // namespace dravontile::pictures
