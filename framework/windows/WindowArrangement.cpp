/*
 * Works out window rectangles as plain numbers; applying them is left to the caller. Cascade steps
 * equal rectangles along a diagonal from (0, 0), using CascadePlace for the offsets. Tile divides
 * the given rectangle in its own coordinates.
 */
#include "framework/windows/WindowArrangement.h"

#include <algorithm>

namespace dravontile {

std::vector<QRect> CWindowArrangement::Cascade(int count, QSize client, int step) {
    std::vector<QRect> rects;
    if (count <= 0)
        return rects;
    // All of one size: the area less the farthest place the pile takes.
    const QPoint front = CascadePlace(std::min(count, Places(client, step)) - 1, client, step);
    // Three windows in 400x300 with step 20 are each 360x260, listed from (40, 40) back to (0, 0).
    const QSize size = client - QSize(front.x(), front.y());
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        rects.emplace_back(CascadePlace(count - 1 - i, client, step), size);
    return rects;
}

QPoint CWindowArrangement::CascadePlace(int index, QSize client, int step) {
    step = std::max(1, step);
    const int slot = std::max(0, index) % Places(client, step);
    return {slot * step, slot * step};
}

int CWindowArrangement::Places(QSize client, int step) {
    // Offsets stay below half the shorter side, then start again at zero.
    return std::max(1, std::min(client.width(), client.height()) / 2 / std::max(1, step));
}

std::vector<QRect> CWindowArrangement::Tile(int count, const QRect& client) {
    std::vector<QRect> rects;
    if (count <= 0)
        return rects;
    int columns = 1;
    // Finds the whole square root: 7 windows give 2 columns, the first of 3 and the last of the
    // remaining 4.
    while ((columns + 1) * (columns + 1) <= count)
        ++columns;
    const int rows = count / columns;
    const int width = client.width() / columns;
    rects.reserve(static_cast<std::size_t>(count));
    for (int column = 0; column < columns; ++column) {
        const int inColumn = column == columns - 1 ? count - static_cast<int>(rects.size()) : rows;
        const int height = client.height() / inColumn;
        for (int row = 0; row < inColumn; ++row)
            rects.emplace_back(client.left() + column * width, client.top() + row * height, width,
                               height);
    }
    return rects;
}

} // namespace dravontile
