// The main frame and its document windows: captions, the default size, new
// windows cascading in sight, Tile and Cascade, and which document-window
// keys work.

#include "StubShellFixture.h"

#include "framework/core/StandardCommands.h"

#include <QScreen>

#include <algorithm>

namespace dravontile {
namespace {

class MDIFrameWndTest : public StubShellFixture {
protected:
    // `count` document windows in all, the last one made active; in creation order.
    QList<QMdiSubWindow*> Windows(int count) {
        while (Area()->subWindowList().size() < count)
            Command(ID_FILE_NEW);
        return Area()->subWindowList(QMdiArea::CreationOrder);
    }
    QSize Client() const { return Area()->viewport()->size(); }
};

TEST_F(MDIFrameWndTest, CaptionsNormalMaximisedAndWithASecondWindow) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Shell - Case1"));
    QMdiSubWindow* first = Area()->subWindowList().front();
    first->showMaximized();
    Idle();
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Shell - [Case1]"));
    first->showNormal();
    Idle();
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Shell - Case1"));

    Command(ID_WINDOW_NEW);
    const QList<QMdiSubWindow*> windows = Area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Case1:1"));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("Case1:2"));
    windows[1]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Idle();
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Case1"));

    CloseAllDocumentWindows();
    EXPECT_EQ(Main()->GetWindowText(), QStringLiteral("Shell"));
}

TEST_F(MDIFrameWndTest, OpensAtTheDefaultSizeWhereverTheWindowSystemPlacesIt) {
    ASSERT_TRUE(Start());
    const QWidget* frame = Main()->GetSafeWidget();
    // Three quarters of the offscreen platform's 800 x 800 work area, so that
    // title bar and borders fit around it; no place asked for.
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(frame->size(), QSize(600, 600));
    EXPECT_FALSE(frame->testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(frame->isMaximized());
}

TEST_F(MDIFrameWndTest, NewDocumentWindowsCascadeInSight) {
    ASSERT_TRUE(Start());
    const QList<QMdiSubWindow*> windows = Windows(3);
    ASSERT_EQ(windows.size(), 3);
    const QPoint step = windows[1]->pos() - windows[0]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(windows[2]->pos() - windows[1]->pos(), step);
    for (const QMdiSubWindow* window : windows)
        EXPECT_TRUE(Area()->viewport()->rect().contains(window->geometry().center()))
            << window->windowTitle().toStdString();
    CloseAllDocumentWindows();
}

TEST_F(MDIFrameWndTest, TileStacksTheWindowsAcrossTheFullWidth) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    const QList<QMdiSubWindow*> two = Windows(2);
    two[0]->showMaximized();
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_TILE_HORZ, CN_COMMAND));
    const int width = Client().width();
    const int half = Client().height() / 2;
    // The active (front) window on top, the other below it.
    const QMdiSubWindow* front = Area()->subWindowList(QMdiArea::StackingOrder).last();
    const QMdiSubWindow* back = front == two[0] ? two[1] : two[0];
    EXPECT_FALSE(two[0]->isMaximized());
    EXPECT_EQ(front->geometry(), QRect(0, 0, width, half));
    EXPECT_EQ(back->geometry(), QRect(0, half, width, half));

    // Five windows: two columns, two rows in the first and three in the last.
    const QList<QMdiSubWindow*> five = Windows(5);
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_TILE_HORZ, CN_COMMAND));
    QList<QRect> rectangles;
    for (const QMdiSubWindow* window : five)
        rectangles << window->geometry();
    std::sort(rectangles.begin(), rectangles.end(), [](const QRect& a, const QRect& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    const int column = Client().width() / 2;
    const int third = Client().height() / 3;
    EXPECT_EQ(rectangles,
              (QList<QRect>{QRect(0, 0, column, half), QRect(0, half, column, half),
                            QRect(column, 0, column, third), QRect(column, third, column, third),
                            QRect(column, 2 * third, column, third)}));
    CloseAllDocumentWindows();
}

TEST_F(MDIFrameWndTest, CascadeStaggersWindowsAsLargeAsTheAreaLessTheStagger) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    const QList<QMdiSubWindow*> windows = Windows(3);
    // Shrunk and moved around first.
    for (QMdiSubWindow* window : windows)
        window->setGeometry(40, 30, 200, 150);
    QMdiSubWindow* active = windows[1];
    Area()->setActiveSubWindow(active);
    active->raise();
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_WINDOW_CASCADE, CN_COMMAND));

    const QList<QMdiSubWindow*> stacked = Area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), 3);
    EXPECT_EQ(stacked.last(), active); // the active window stays in front
    const int step = stacked[1]->x() - stacked[0]->x();
    EXPECT_GT(step, 0);
    const QSize size = Client() - QSize(2 * step, 2 * step);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stacked[i]->geometry(), QRect(QPoint(i * step, i * step), size)) << i;
    // The front window reaches the area's bottom right.
    EXPECT_EQ(stacked.last()->geometry().bottomRight(),
              QPoint(Client().width() - 1, Client().height() - 1));
    CloseAllDocumentWindows();
}

TEST_F(MDIFrameWndTest, OfTheDocumentWindowKeysOnlyTheSystemOnesWork) {
    ASSERT_TRUE(Start());
    Show();
    Command(ID_FILE_NEW);
    QMdiArea* area = Area();
    ASSERT_EQ(area->subWindowList().size(), 2);
    QMdiSubWindow* second = area->activeSubWindow();
    ASSERT_NE(second, nullptr);

    // Qt's own keys do nothing: Ctrl+W, Ctrl+Tab, Ctrl+Shift+Tab.
    Press(Qt::Key_W, Qt::ControlModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(area->activeSubWindow(), second);

    // The system's: Ctrl+F6, Ctrl+Shift+F6, Ctrl+F4.
    Press(Qt::Key_F6, Qt::ControlModifier);
    QMdiSubWindow* first = area->activeSubWindow();
    EXPECT_NE(first, second);
    Press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(area->activeSubWindow(), second);

    // The document window's system menu names Ctrl+F4 for Close, and none
    // of its items has a key of its own.
    QMenu* system = second->systemMenu();
    ASSERT_NE(system, nullptr);
    QStringList closeTexts;
    const QList<QAction*> items = system->actions();
    for (const QAction* item : items) {
        EXPECT_TRUE(item->shortcuts().isEmpty()) << item->text().toStdString();
        if (item->text().startsWith(QStringLiteral("&Close")))
            closeTexts << item->text();
    }
    EXPECT_EQ(closeTexts, QStringList{QStringLiteral("&Close\tCtrl+F4")});

    Press(Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area->subWindowList().size(), 1);
}

} // namespace
} // namespace dravontile
