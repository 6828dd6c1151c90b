// Where Cascade and Tile put the document windows: window count and area in,
// rectangles out (front-most window first), no widgets.

#include "framework/windows/WindowArrangement.h"

#include <QRect>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Failures name the rectangles (QRect lives in the global namespace).
static void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", "
         << rect.height() << ")";
}

namespace dravontile {
namespace {

// Rows list the front-most window first, so positions run back towards the origin: three windows
// with a step of 20 sit at 40, 20 and 0. The windows of a pile share one size, the area less the
// largest offset, here 400 - 40 by 300 - 40, which makes the front one end at the bottom right
// corner.
TEST(WindowArrangementTest, CascadeStaggersByTheStepAndStartsOverPastHalfTheArea) {
    const struct {
        const char* name;
        int count;
        QSize client;
        // At 100 x 80 a step of 20 leaves the two places 0 and 20, which four windows take in
        // turn. At 30 x 30 two steps no longer fit, so both windows get the whole area.
        int step;
        std::vector<QRect> rects;
    } rows[] = {
        {"one window fills the area", 1, {400, 300}, 20, {{0, 0, 400, 300}}},
        {"three, the front one reaching the bottom right",
         3,
         {400, 300},
         20,
         {{40, 40, 360, 260}, {20, 20, 360, 260}, {0, 0, 360, 260}}},
        {"a pile of two places starts over",
         4,
         {100, 80},
         20,
         {{20, 20, 80, 60}, {0, 0, 80, 60}, {20, 20, 80, 60}, {0, 0, 80, 60}}},
        {"no step counts as one pixel", 2, {10, 10}, 0, {{1, 1, 9, 9}, {0, 0, 9, 9}}},
        {"an area smaller than two steps has one place",
         2,
         {30, 30},
         20,
         {{0, 0, 30, 30}, {0, 0, 30, 30}}},
        {"no windows", 0, {400, 300}, 20, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CWindowArrangement::Cascade(row.count, row.client, row.step), row.rects);
    }
}

// Windows that don't divide evenly go to the last column: ten make 3, 3 and 4, with rows of 300 /
// 3 = 100 and 300 / 4 = 75 pixels. Heights round down, so 301 pixels give rows of 150 or 100 and
// one pixel stays free.
TEST(WindowArrangementTest, TileStacksRowsAcrossTheWidthInColumnsPastThreeWindows) {
    const struct {
        const char* name;
        int count;
        // A rectangle, where Cascade takes a size: its origin shifts the tiles, so the second one
        // in the area at (10, 5) starts at 5 + 100 = 105.
        QRect client;
        std::vector<QRect> rects;
    } rows[] = {
        {"one window fills the area", 1, {0, 0, 400, 300}, {{0, 0, 400, 300}}},
        {"three in one column",
         3,
         {0, 0, 400, 300},
         {{0, 0, 400, 100}, {0, 100, 400, 100}, {0, 200, 400, 100}}},
        {"an area that does not start at the origin",
         2,
         {10, 5, 300, 200},
         {{10, 5, 300, 100}, {10, 105, 300, 100}}},
        {"five in two columns, the rest in the last",
         5,
         {0, 0, 400, 301},
         {{0, 0, 200, 150},
          {0, 150, 200, 150},
          {200, 0, 200, 100},
          {200, 100, 200, 100},
          {200, 200, 200, 100}}},
        {"ten in three columns",
         10,
         {0, 0, 300, 300},
         {{0, 0, 100, 100},
          {0, 100, 100, 100},
          {0, 200, 100, 100},
          {100, 0, 100, 100},
          {100, 100, 100, 100},
          {100, 200, 100, 100},
          {200, 0, 100, 75},
          {200, 75, 100, 75},
          {200, 150, 100, 75},
          {200, 225, 100, 75}}},
        {"no windows", 0, {0, 0, 400, 300}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CWindowArrangement::Tile(row.count, row.client), row.rects);
    }
}

} // namespace
} // namespace dravontile
