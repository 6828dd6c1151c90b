// The program's main frame: its document File menu as the frame shows it,
// the analysis box that keeps Ctrl+C from copying, and a toolbar that cannot
// be made. The framework's frames, menus and bars are tested over stubs in
// tests/framework/windows.

#include "ShellFixture.h"

#include "app/MainFrame.h"
#include "form/DravontileView.h"
#include "framework/core/StandardCommands.h"

#include <QAccessible>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

namespace dravontile {
namespace {

class MainFrameTest : public ShellFixture {};

TEST_F(MainFrameTest, MenuItemsTextsAndSeparatorsOfTheDocumentMenu) {
    ASSERT_TRUE(Start());
    QMenu* file = Popup("&File");
    ASSERT_NE(file, nullptr);
    QStringList texts;
    const QList<QAction*> actions = file->actions();
    for (const QAction* action : actions) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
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
    emit file->aboutToShow();
    QAction* recent = Item(file, ID_FILE_MRU_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_TRUE(recent->isVisible());
}

TEST_F(MainFrameTest, CtrlCInTheAnalysisBoxCopiesNothing) {
    ASSERT_TRUE(Start());
    auto* view = static_cast<CDravontileView*>(Main()->GetActiveFrame()->GetActiveView());
    auto* box = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(1001));
    ASSERT_NE(box, nullptr);
    box->setPlainText(QStringLiteral("Sepia\t200"));
    box->selectAll();
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(MainFrameFailureTest, AFailingToolbarEndsCreationWithADebugLineOnly) {
    CDravontileApp::RegisterResources();
    auto* frame = new CMainFrame;
    frame->m_toolBarBitmapPath = QStringLiteral(":/no/such/toolbar.bmp");
    testing::internal::CaptureStderr();
    const BOOL created =
        frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(created);
    EXPECT_NE(output.find("Failed to create toolbar\n"), std::string::npos);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    frame->DestroyWindow();
}

} // namespace
} // namespace dravontile
