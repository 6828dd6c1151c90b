#pragma once

#include <cstddef>
#include <vector>

namespace dravontile::pictures {

// A picture as palette indices (Palette.h), Transparent where the background
// shows; rows top to bottom.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;

    IndexedPicture() = default;
    IndexedPicture(int w, int h, int fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
    int& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

} // namespace dravontile::pictures
