// An owned top-level window: tied to its owner's window and shown at once
// when the owner is on screen; with a hidden owner it waits and shows just
// after the owner does (a window system links it to an owner only then), or,
// shown at once, is tied to the owner again once that shows.

#include "framework/windows/OwnedWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace dravontile {
namespace {

struct Pair {
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    QWidget* window = new QWidget(owner.get(), Qt::SplashScreen | Qt::FramelessWindowHint);
    int shown = 0;

    void Show() {
        COwnedWindow::Show(window, [this] { ++shown; });
    }
    bool LinkedToOwner() const {
        return window->windowHandle() != nullptr &&
               window->windowHandle()->transientParent() == owner->windowHandle();
    }
};

TEST(OwnedWindow, HiddenOwnerShowsItWhenItShowsItself) {
    Pair pair;
    pair.Show();
    QApplication::processEvents();
    EXPECT_FALSE(pair.window->isVisible());
    EXPECT_EQ(pair.shown, 0);

    pair.owner->show();
    // Not in the owner's show event, which comes before its window is mapped.
    EXPECT_FALSE(pair.window->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(pair.window->isVisible());
    EXPECT_TRUE(pair.LinkedToOwner());
    EXPECT_EQ(pair.shown, 1);

    // Showing the owner again shows nothing twice.
    pair.owner->hide();
    pair.window->hide();
    pair.owner->show();
    QApplication::processEvents();
    EXPECT_FALSE(pair.window->isVisible());
    EXPECT_EQ(pair.shown, 1);
}

TEST(OwnedWindow, VisibleOwnerOrNoneShowsItAtOnce) {
    Pair pair;
    pair.owner->show();
    pair.Show();
    EXPECT_TRUE(pair.window->isVisible());
    EXPECT_TRUE(pair.LinkedToOwner());
    EXPECT_EQ(pair.shown, 1);

    auto alone = std::make_unique<QWidget>(nullptr, Qt::SplashScreen);
    int shown = 0;
    COwnedWindow::Show(alone.get(), [&shown] { ++shown; });
    EXPECT_TRUE(alone->isVisible());
    EXPECT_EQ(shown, 1);
}

TEST(OwnedWindow, ShownAtOnceBeforeItsOwnerStaysTiedToIt) {
    Pair pair;
    COwnedWindow::ShowAtOnce(pair.window);
    EXPECT_TRUE(pair.window->isVisible());
    EXPECT_TRUE(pair.LinkedToOwner());
    pair.owner->show();
    QApplication::processEvents();
    EXPECT_TRUE(pair.window->isVisible());
    EXPECT_TRUE(pair.LinkedToOwner());

    // Gone before its owner shows: nothing is left to tie.
    Pair gone;
    COwnedWindow::ShowAtOnce(gone.window);
    delete gone.window;
    gone.owner->show();
    QApplication::processEvents();
    EXPECT_TRUE(gone.owner->isVisible());
}

TEST(OwnedWindow, WindowDestroyedWhileWaitingIsNeverShown) {
    Pair pair;
    pair.Show();
    delete pair.window;
    pair.owner->show();
    QApplication::processEvents();
    EXPECT_EQ(pair.shown, 0);

    // Destroyed between the owner's show and the showing.
    Pair late;
    late.Show();
    late.owner->show();
    delete late.window;
    QApplication::processEvents();
    EXPECT_EQ(late.shown, 0);
}

} // namespace
} // namespace dravontile
