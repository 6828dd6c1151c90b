// A maximised document window's controls in the menu bar draw with the
// menus' style, whichever window shows them, and that style's title-bar
// icons are the same icons at every paint (each new one would leave an entry
// in Qt's pixmap cache for good).

#include "StubShellFixture.h"

#include "framework/core/StandardCommands.h"
#include "framework/windows/MenuStyle.h"

#include <QMainWindow>
#include <QMenuBar>

namespace dravontile {
namespace {

class MDIChildWndTest : public StubShellFixture {
protected:
    QMenuBar* Bar() const { return qobject_cast<QMainWindow*>(Main()->GetSafeWidget())->menuBar(); }
};

TEST_F(MDIChildWndTest, MaximisedControlsDrawWithTheMenuStyle) {
    ASSERT_TRUE(Start());
    Main()->ShowWindow(SW_SHOW);
    Area()->subWindowList().front()->showMaximized();
    Idle();
    for (int window = 1; window <= 3; ++window) {
        for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget* control = Bar()->cornerWidget(corner);
            ASSERT_NE(control, nullptr) << window;
            EXPECT_EQ(control->style(), CMenuStyle::Instance()) << window;
        }
        // The next window opens maximised, as the one before it is.
        Command(ID_FILE_NEW);
    }
    CloseAllDocumentWindows();
}

TEST_F(MDIChildWndTest, TitleBarIconsAreMadeOnce) {
    ASSERT_TRUE(Start());
    const CMenuStyle* style = CMenuStyle::Instance();
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMaxButton}) {
        const QIcon first = style->standardIcon(icon);
        EXPECT_FALSE(first.isNull()) << icon;
        EXPECT_EQ(style->standardIcon(icon).cacheKey(), first.cacheKey()) << icon;
    }
}

} // namespace
} // namespace dravontile
