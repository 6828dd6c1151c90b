// A maximised document window's controls in the menu bar draw with the
// menus' style, whichever window shows them, and that style's title-bar
// icons are the same icons at every paint (each new one would leave an entry
// in Qt's pixmap cache for good). A document window wears its document
// type's icon once it has been drawn, and from the start when it opens
// maximised (the menu bar shows the icon then).

#include "StubShellFixture.h"

#include "framework/core/StandardCommands.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/MenuStyle.h"

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>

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

TEST_F(MDIChildWndTest, WearsItsDocumentTypesIconOnceDrawnOrMaximised) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(QColor(200, 0, 0));
    const QString path = folder.filePath(QStringLiteral("case.png"));
    ASSERT_TRUE(picture.save(path));
    AfxRegisterIcon(stub::kDocTypeId, {path});
    const auto iconColour = [](const QMdiSubWindow* window) {
        return window->windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8).name(QColor::HexArgb);
    };
    ASSERT_TRUE(Start());
    QMdiSubWindow* first = Area()->subWindowList().front();
    Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    Idle();
    EXPECT_EQ(iconColour(first), QStringLiteral("#ffc80000"));
    first->showMaximized();
    Main()->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_NEW, CN_COMMAND));
    // Opened maximised, as the one before it is, and not drawn yet.
    QMdiSubWindow* second = Area()->subWindowList().back();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(iconColour(second), QStringLiteral("#ffc80000"));
    CloseAllDocumentWindows();
    AfxRegisterIcon(stub::kDocTypeId, {}); // as the other tests know it: none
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
