// The program's main frame: its document File menu as the frame shows it,
// the analysis box that keeps Ctrl+C from copying, the frames' icons, and a
// toolbar that cannot be made. The framework's frames, menus and bars are tested over stubs in
// tests/framework/windows.

#include "ShellFixture.h"

#include "app/MainFrame.h"
#include "form/DravontileView.h"
#include "framework/core/StandardCommands.h"
#include "res/Resources.h"

#include <QAccessible>
#include <QClipboard>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

namespace dravontile {
namespace {

// Checks the main frame by driving real widgets and reading back what they hold. The fixture tests
// call Start() first, because the frame, its menus, the MDI child and the active view are reached
// through the application that it starts; the fixture's TearDown then closes the documents and
// destroys the frame. The toolbar failure test stands apart: it builds a bare frame without the
// application's start-up, so it registers the resources and destroys the frame itself.
class MainFrameTest : public ShellFixture {};

TEST_F(MainFrameTest, MenuItemsTextsAndSeparatorsOfTheDocumentMenu) {
    ASSERT_TRUE(Start());
    QMenu* file = Popup("&File");
    ASSERT_NE(file, nullptr);
    QStringList texts;
    const QList<QAction*> actions = file->actions();
    for (const QAction* action : actions) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        // Shortcuts are joined on with a tab, so one string list pins order, wording and keys:
        // "&New" with Ctrl+N becomes "&New\tCtrl+N", while "&Close" stays bare.
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('\t') + action->shortcut().toString();
        texts << text;
    }
    // The shortcut is the action's, apart from its name, for assistive tools.
    EXPECT_EQ(Item(file, ID_FILE_NEW)->text(), QStringLiteral("&New"));
    EXPECT_EQ(Item(file, ID_FILE_NEW)->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_EQ(texts, (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                                  "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view",
                                  "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    // The menu is never opened here, so the signal that precedes opening is sent by hand before
    // the recent file item's state is read.
    emit file->aboutToShow();
    QAction* recent = Item(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_TRUE(recent->isVisible());
}

// Each frame shows its icon's two images, 32 and 16 pixels, with the pixels
// of the icon file's images.
TEST_F(MainFrameTest, TheFramesShowTheIconFilesImages) {
    ASSERT_TRUE(Start());
    // value(0) gives nullptr on an empty list, so a missing child fails the next check instead of
    // crashing.
    QMdiSubWindow* child = Area()->subWindowList().value(0);
    ASSERT_NE(child, nullptr);
    const struct {
        const char* iconPath;
        QIcon shown;
    } cases[] = {
        {res::Icon128Path, Main()->GetSafeWidget()->windowIcon()},
        {res::Icon128Path, QApplication::windowIcon()},
        {res::Icon129Path, child->windowIcon()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iconPath);
        EXPECT_EQ(c.shown.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
        QImageReader reader(QString::fromLatin1(c.iconPath));
        for (const int size : {32, 16}) {
            // The icon file holds the 32 pixel image at index 0 and the 16 pixel one at index 1;
            // the size check below guards that order.
            ASSERT_TRUE(reader.jumpToImage(size == 32 ? 0 : 1));
            // Both sides are converted to ARGB32 because images of different formats do not
            // compare equal.
            const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(expected.size(), QSize(size, size));
            EXPECT_EQ(c.shown.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                      expected);
        }
    }
}

TEST_F(MainFrameTest, CtrlCInTheAnalysisBoxCopiesNothing) {
    ASSERT_TRUE(Start());
    auto* view = static_cast<CDravontileView*>(Main()->GetActiveFrame()->GetActiveView());
    auto* box = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(1001));
    ASSERT_NE(box, nullptr);
    box->setPlainText(QStringLiteral("Sepia\t200"));
    box->selectAll();
    box->setFocus();
    // A known text goes in after the selection is made, so that a copy by either key would replace
    // it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+Insert is the other customary copy key and must be stopped as well.
    QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(MainFrameFailureTest, AFailingToolbarEndsCreationWithADebugLineOnly) {
    CDravontileApp::RegisterResources();
    auto* frame = new CMainFrame;
    // The path must be replaced before LoadFrame, which creates the toolbar.
    frame->m_toolBarBitmapPath = QStringLiteral(":/no/such/toolbar.bmp");
    testing::internal::CaptureStderr();
    const BOOL created =
        frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(created);
    // Searching for the line lets other debug output surround it.
    EXPECT_NE(output.find("Failed to create toolbar\n"), std::string::npos);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    frame->DestroyWindow();
}

} // namespace
} // namespace dravontile
