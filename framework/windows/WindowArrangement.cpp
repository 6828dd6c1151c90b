#include "framework/windows/WindowArrangement.h"

#include <algorithm>

namespace dravontile {

std::vector<QRect> CWindowArrangement::Cascade(int count, QSize client, int step) {
    std::vector<QRect> rects;
    if (count <= 0)
        return rects;
    step = std::max(1, step);
    const int places = std::max(1, std::min(client.width(), client.height()) / 2 / step);
    const int pile = std::min(count, places);
    const QSize size = client - QSize((pile - 1) * step, (pile - 1) * step);
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int slot = (count - 1 - i) % places; // the back-most window in slot 0
        rects.emplace_back(QPoint(slot * step, slot * step), size);
    }
    return rects;
}

std::vector<QRect> CWindowArrangement::Tile(int count, const QRect& client) {
    std::vector<QRect> rects;
    if (count <= 0)
        return rects;
    int columns = 1;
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
