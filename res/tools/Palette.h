#pragma once

// The pictures' 16-colour palette, in the order of the standard 16-colour
// display palette, and the character that stands for each colour in the
// pixel-art text files. '.' is the background: transparent in icons, silver
// in bitmaps.

#include <QColor>
#include <QRgb>

#include <array>
#include <cstddef>

namespace dravontile::pictures {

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

// Palette indices.
constexpr int Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6,
              Silver = 7, Grey = 8, Red = 9, Lime = 10, Yellow = 11, Blue = 12, Fuchsia = 13,
              Aqua = 14, White = 15;
// The background of a picture, where no palette colour is drawn.
constexpr int Transparent = -1;

// The palette colour `index` (0 to 15) as an opaque QColor.
inline QColor C(int index) {
    return QColor::fromRgb(Palette[static_cast<std::size_t>(index)].rgb);
}

} // namespace dravontile::pictures
