#pragma once

// Scalable icons: the designs of the two pixel-art icons as shapes on their
// 32 x 32 grid (pixel (x, y) of the art covers the unit square at (x, y)),
// painted anti-aliased at any size and written as SVG from the same shapes,
// in the same palette (Palette.h).

#include <QPainterPath>
#include <QString>

#include <optional>
#include <vector>

namespace dravontile::pictures {

struct Shape {
    QPainterPath path;
    std::optional<int> fill;   // palette index
    std::optional<int> stroke; // palette index; round joins and caps
    double strokeWidth = 1.0;
};

// Icon 128: a clipboard holding a ticked symptom form, and a drop.
std::vector<Shape> ProgramIconShapes();

// Icon 129: a page with a folded corner, ticked form rows and the drop.
std::vector<Shape> DocumentIconShapes();

// Writes <out><name>.svg (256 x 256 over the 32-unit grid) and
// <out><name>-<n>.png for n = 22, 24, 48, 64, 128, 256, 512; `out` ends with
// a '/'. A file that cannot be written ends the tool (Fail).
void WriteScalableIcon(const QString& out, const char* name, const std::vector<Shape>& shapes);

} // namespace dravontile::pictures
