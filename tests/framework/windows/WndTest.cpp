/*
 * Checks that DestroyOrDelete frees a window that deletes itself, both with and without a widget,
 * using g_live as the count of objects still alive.
 */
#include "framework/windows/Wnd.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace dravontile {
namespace {

int g_live = 0;

// Deletes itself with its widget, as frames and views do.
class SelfDeleting : public CWnd {
public:
    SelfDeleting() { ++g_live; }
    ~SelfDeleting() override { --g_live; }
    void PostNcDestroy() override { delete this; }
};

TEST(WndTest, DestroyOrDeleteEndsAFailedWindowWithOrWithoutItsWidget) {
    auto* bare = new SelfDeleting;
    bare->DestroyOrDelete();
    EXPECT_EQ(g_live, 0) << "no widget was made";

    auto* made = new SelfDeleting;
    // QPointer turns null when its widget dies, so the check below never touches freed memory.
    QPointer<QWidget> widget = new QWidget;
    made->Attach(widget, true);
    made->DestroyOrDelete();
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(g_live, 0) << "the widget was made";
}

} // namespace
} // namespace dravontile
