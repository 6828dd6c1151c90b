// The frame's control bars: the View menu's check marks and toggles, the
// toolbar's tooltips and status-bar prompts, and the lock-key panes.

#include "StubShellFixture.h"

#include "framework/core/LockKeyState.h"
#include "framework/core/StandardCommands.h"

#include <QAccessible>

#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <vector>

namespace dravontile {
namespace {

class ControlBarTest : public StubShellFixture {};

TEST_F(ControlBarTest, ViewMenuChecksAndTogglesTheBars) {
    ASSERT_TRUE(Start());
    QMenu* view = Popup("&View");
    // The menu is never opened here, so the signal that precedes showing is emitted by hand. The
    // check marks are read after it, and it is emitted again after the toggle for the same reason.
    emit view->aboutToShow();
    QAction* toolbar = Item(view, ID_VIEW_TOOLBAR);
    QAction* statusBar = Item(view, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(statusBar->isChecked());

    // Two triggers make a round trip: the first hides the toolbar and clears its check mark, the
    // second shows it again, still docked at the top and free to be moved or floated.
    toolbar->trigger();
    emit view->aboutToShow();
    EXPECT_TRUE(Main()->GetToolBar().GetSafeWidget()->isHidden());
    EXPECT_FALSE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_FALSE(Main()->GetToolBar().GetSafeWidget()->isHidden());
    auto* window = qobject_cast<QMainWindow*>(Main()->GetSafeWidget());
    EXPECT_EQ(window->toolBarArea(Main()->GetToolBar().GetToolBarCtrl()), Qt::TopToolBarArea);
    EXPECT_EQ(Main()->GetToolBar().GetToolBarCtrl()->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(Main()->GetToolBar().GetToolBarCtrl()->isFloatable());
}

// Floating, the toolbar is one row of buttons; dragging its right edge in
// reshapes it into 2, 3, ... rows, and every button still sends its
// command. Docked again it is one row. (The offscreen platform cannot drag
// the bar off the frame: the bar is told it floats as Qt tells it after
// that drag; the end-to-end test drags it for real.)
TEST_F(ControlBarTest, AFloatingToolbarReshapesIntoRows) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    CToolBar& toolBar = Main()->GetToolBar();
    QToolBar* bar = toolBar.GetToolBarCtrl();
    const int docked = static_cast<int>(bar->findChildren<QToolButton*>().size());
    emit bar->topLevelChanged(true);
    QApplication::processEvents();
    EXPECT_EQ(toolBar.GetFloatingRows(), 1);
    // The rows the buttons stand in, top to bottom: their count each.
    const auto rowsOfButtons = [bar] {
        std::map<int, int> rows;
        const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
        for (const QToolButton* button : buttons)
            if (button->isVisibleTo(bar) && button->parentWidget() != bar)
                ++rows[button->y()];
        std::vector<int> counts;
        for (const auto& [y, count] : rows)
            counts.push_back(count);
        return counts;
    };
    EXPECT_EQ(rowsOfButtons(), (std::vector<int>{7}));

    // The right edge dragged in to where four, then three buttons end.
    QToolButton* first = test::ToolBarButton(bar, ID_FILE_NEW);
    ASSERT_NE(first, nullptr);
    const QPoint left = first->mapTo(bar, QPoint(0, 0));
    const int cell = first->width();
    const auto dragRightEdgeTo = [bar](int x) {
        const QPoint edge(bar->width() - 2, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, edge);
        QTest::mouseMove(bar, QPoint(x, edge.y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(x, edge.y()));
    };
    dragRightEdgeTo(left.x() + 4 * cell + 3);
    EXPECT_EQ(toolBar.GetFloatingRows(), 2);
    EXPECT_EQ(rowsOfButtons(), (std::vector<int>{4, 3}));
    dragRightEdgeTo(left.x() + 3 * cell - 3);
    EXPECT_EQ(toolBar.GetFloatingRows(), 3);
    EXPECT_EQ(rowsOfButtons(), (std::vector<int>{3, 3, 1}));
    toolBar.SetFloatingRows(7); // one button a row
    EXPECT_EQ(rowsOfButtons(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    toolBar.SetFloatingRows(5); // as many as whole rows give: 4 of 2
    EXPECT_EQ(toolBar.GetFloatingRows(), 4);
    toolBar.SetFloatingRows(2);

    // A button in its row sends its command.
    const int documents = static_cast<int>(Area()->subWindowList().size());
    QToolButton* newButton = test::ToolBarButton(bar, ID_FILE_NEW);
    ASSERT_NE(newButton, nullptr);
    ASSERT_TRUE(newButton->isVisible());
    QTest::mouseClick(newButton, Qt::LeftButton);
    Idle();
    EXPECT_EQ(Area()->subWindowList().size(), documents + 1);

    emit bar->topLevelChanged(false);
    QApplication::processEvents();
    EXPECT_EQ(toolBar.GetFloatingRows(), 1);
    EXPECT_EQ(bar->findChildren<QToolButton*>().size(), docked);
    ASSERT_NE(Button(ID_FILE_OPEN), nullptr);
    EXPECT_TRUE(Button(ID_FILE_OPEN)->isVisible());
}

TEST_F(ControlBarTest, ToolbarButtonsCarryTooltipsAndPromptsTheStatusBar) {
    ASSERT_TRUE(Start());
    QToolButton* open = Button(ID_FILE_OPEN);
    EXPECT_EQ(open->toolTip(), QStringLiteral("Open"));
    EXPECT_EQ(Message(), QStringLiteral("Ready"));
    QTest::mouseMove(open);
    // Sent straight to the button, enter and leave are handled before sendEvent() returns, so the
    // pane can be read on the next line.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(open, &enter);
    EXPECT_EQ(Message(), QStringLiteral("Open an existing document"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    EXPECT_EQ(Message(), QStringLiteral("Ready"));
}

TEST_F(ControlBarTest, LockKeyPanesShowTheStateAndKeepTheirWidth) {
    // The source goes in before Start(), so the frame comes up with these states: first and third
    // flag on, second off, hence "CAP", an empty pane and "SCRL".
    CLockKeyState::SetSource([] { return LockKeys{true, false, true}; });
    ASSERT_TRUE(Start());
    CStatusBar& bar = Main()->GetStatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    // Measured while the pane shows its text, then compared once it is empty: a pane that shrank
    // would shift its neighbours at each key press.
    const int capsWidth = bar.GetPane(1)->width();
    EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("CAP"));
    EXPECT_EQ(bar.GetPaneText(2), QString());
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("SCRL"));
    // Assistive tools read each pane by what it shows.
    const auto accessibleNames = [&bar] {
        QStringList names;
        for (int i = 0; i < bar.GetCount(); ++i)
            names << QAccessible::queryAccessibleInterface(bar.GetPane(i))->text(QAccessible::Name);
        return names;
    };
    EXPECT_EQ(accessibleNames(), (QStringList{"Ready", "CAP", "", "SCRL"}));
    // With all three keys reported off, the panes change during Idle(), so the texts are read
    // after it.
    CLockKeyState::SetSource([] { return LockKeys{}; });
    Idle();
    EXPECT_EQ(bar.GetPaneText(1), QString());
    EXPECT_EQ(accessibleNames(), (QStringList{"Ready", "", "", ""}));
    EXPECT_EQ(bar.GetPane(1)->width(), capsWidth);
    EXPECT_GE(capsWidth, bar.GetPane(1)->fontMetrics().horizontalAdvance(QStringLiteral("CAP")));
    // The source is set through the class, not through an object of this test, so it would
    // otherwise stay in place for tests that run later in the same process.
    CLockKeyState::SetSource({});
}

} // namespace
} // namespace dravontile
