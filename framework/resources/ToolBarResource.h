#pragma once

#include <span>

namespace dravontile {

// A toolbar: the size of each button image in pixels and the buttons' command
// numbers in order, 0 marking a separator. The bitmap holds one image per
// button (separators have none), side by side in button order.
struct ToolBarResource {
    int imageWidth = 16;  // pixels
    int imageHeight = 15; // pixels
    std::span<const unsigned> items;

    static constexpr unsigned Separator = 0;

    constexpr int ButtonCount() const {
        int count = 0;
        for (const unsigned command : items) {
            count += command != Separator ? 1 : 0;
        }
        return count;
    }
};

} // namespace dravontile
