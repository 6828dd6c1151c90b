// The About box: reachable from both menus and the toolbar, showing the
// icon, "Dravontile Version 1.0" and OK. How a modal dialog behaves (modal,
// fixed size, ended by Enter, Escape, its buttons and the close box) is
// tested in tests/framework/dialogs.

#include "AppRun.h"
#include "ShellFixture.h"
#include "ToolBarButton.h"

#include "framework/core/StandardCommands.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace dravontile {
namespace {

struct Seen {
    QString title;
    QStringList labels;
    bool hasIcon = false;
    QString button;
};

// Looks at the next modal dialog once it shows, then presses `key` in it.
void InspectAndPress(Seen* seen, Qt::Key key) {
    apptest::WhenModal([seen, key](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog == nullptr)
            return;
        seen->title = dialog->windowTitle();
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (!label->pixmap().isNull())
                seen->hasIcon = true;
            else
                seen->labels << label->text();
        }
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        if (buttons.size() == 1)
            seen->button = buttons.front()->text();
        QWidget* focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTest::keyClick(focus, key);
    });
}

class AboutBoxTest : public ShellFixture {};

TEST_F(AboutBoxTest, FromTheToolbarClosedWithEscape) {
    ASSERT_TRUE(Start());
    Seen seen;
    InspectAndPress(&seen, Qt::Key_Escape);
    QToolButton* button = test::ToolBarButton(Main()->GetToolBar().GetToolBarCtrl(), ID_APP_ABOUT);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seen.title, QStringLiteral("About Dravontile"));
    EXPECT_EQ(seen.labels, QStringList{QStringLiteral("Dravontile Version 1.0")});
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.button, QStringLiteral("OK"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutBoxTest, FromBothHelpMenusClosedWithEnter) {
    ASSERT_TRUE(Start());
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            const QList<QMdiSubWindow*> windows = Area()->subWindowList();
            for (QMdiSubWindow* window : windows)
                window->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Idle();
        }
        QMenu* help = Popup("&Help");
        ASSERT_NE(help, nullptr);
        emit help->aboutToShow();
        QAction* about = Item(help, ID_APP_ABOUT);
        ASSERT_TRUE(about->isEnabled());
        EXPECT_EQ(about->text(), QStringLiteral("&About Dravontile..."));
        Seen seen;
        InspectAndPress(&seen, Qt::Key_Return);
        about->trigger();
        EXPECT_EQ(seen.title, QStringLiteral("About Dravontile")) << round;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
} // namespace dravontile
