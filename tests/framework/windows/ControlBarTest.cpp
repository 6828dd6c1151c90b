// The frame's control bars: the View menu's check marks and toggles, the
// toolbar's tooltips and status-bar prompts, and the lock-key panes.

#include "StubShellFixture.h"

#include "framework/core/LockKeyState.h"
#include "framework/core/StandardCommands.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>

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
