#pragma once
// CWindowArrangement: where Window > Cascade and Window > Tile put the
// document windows. Plain arithmetic on the document area, in its own
// coordinates (pixels); the frame reads the windows and the area and sets
// the rectangles on the windows.

#include <QRect>
#include <QSize>

#include <vector>

namespace dravontile {

class CWindowArrangement {
public:
    // Cascade: `count` windows in an area of size `client`, staggered by
    // `step` (a caption height; less than 1 counts as 1). Each window lies
    // one step below and to the right of the one behind it, the front-most
    // last, all of one size: the area less the stagger of the whole pile, so
    // that the front window reaches the area's bottom right. Before the pile
    // would take more than half the area, it starts over at the top left.
    // Element i is the rectangle of the i-th window, front-most first.
    static std::vector<QRect> Cascade(int count, QSize client, int step);
    // The top left of the window `index` places from the back of such a
    // pile (0 the back-most), `step` as for Cascade: `index` steps below and
    // to the right of the area's top left, starting over there before the
    // pile would take more than half the area.
    static QPoint CascadePlace(int index, QSize client, int step);

    // Horizontal tiling: `count` windows one above the other, each across
    // the whole width of `client`. Past three windows they fill columns of
    // such rows: as many columns as the square root of the count (rounded
    // down), the same number of rows in each and the rest in the last
    // column. Element i is the rectangle of the i-th window, front-most
    // first, filling each column top to bottom, columns left to right.
    static std::vector<QRect> Tile(int count, const QRect& client);

private:
    // How many places a cascade pile has before it starts over (at least 1).
    static int Places(QSize client, int step);
};

} // namespace dravontile
