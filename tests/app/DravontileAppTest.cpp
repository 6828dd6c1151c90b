// Start-up of the window program: one document window "Dravon1" with the
// form; File New numbering; the document's empty serialisation.

#include "app/DravontileApp.h"
#include "app/ChildFrame.h"
#include "app/DravontileDoc.h"
#include "form/DravontileView.h"
#include "framework/core/StandardCommands.h"
#include "framework/docview/Archive.h"
#include "framework/windows/MDIFrameWnd.h"
#include "res/Resources.h"

#include <QBuffer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace dravontile {
namespace {

// Runs the application object inside the test process and checks what start-up, the File New
// command and the string table produce. GoogleTest builds a new fixture for each test, so document
// numbering starts afresh with every m_app. Tests that need windows call InitInstance themselves,
// then reach the document, view and frames through Main(). The document's serialisation is tested
// apart, with no application object.
class DravontileAppTest : public testing::Test {
protected:
    void TearDown() override {
        m_app.CloseAllDocuments();
        // The title test never calls InitInstance, so the main window is checked before it is
        // destroyed.
        if (CWnd* main = m_app.m_pMainWnd)
            main->DestroyWindow();
    }
    // The cast is unchecked, so call this after InitInstance has succeeded.
    CMDIFrameWnd* Main() const { return static_cast<CMDIFrameWnd*>(m_app.m_pMainWnd); }

    CDravontileApp m_app;
};

TEST_F(DravontileAppTest, StartsWithOneDocumentWindowDravon1HoldingTheForm) {
    ASSERT_TRUE(m_app.InitInstance());
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->IsWindowVisible());
    const QList<QMdiSubWindow*> windows = Main()->GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.front()->windowTitle(), QStringLiteral("Dravon1"));

    CDocument* doc = Main()->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(&CDravontileDoc::runtimeClass));
    CView* view = Main()->GetActiveFrame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(&CDravontileView::runtimeClass));
    EXPECT_TRUE(view->GetParentFrame()->IsKindOf(&CChildFrame::runtimeClass));
    // The whole form fits the screen's document area: the window is fitted to it.
    auto* form = static_cast<CDravontileView*>(view);
    EXPECT_NE(form->GetDlgItem(1000), nullptr);
    EXPECT_LE(view->GetParentFrame()->GetClientSize().width(), form->GetTotalSize().width());
}

TEST_F(DravontileAppTest, FileNewThroughTheCommandRouteNumbersOnwards) {
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_TRUE(Main()->OnCmdMsg(ID_FILE_NEW, CN_COMMAND));
    EXPECT_EQ(Main()->GetActiveDocument()->GetTitle(), QStringLiteral("Dravon2"));
    // Closing Dravon2 leaves Dravon1 open, yet the next title is Dravon3: the number comes from a
    // running count, not from how many documents are open.
    Main()->GetActiveFrame()->DestroyWindow();
    EXPECT_TRUE(Main()->OnCmdMsg(ID_FILE_NEW, CN_COMMAND));
    EXPECT_EQ(Main()->GetActiveDocument()->GetTitle(), QStringLiteral("Dravon3"));
}

TEST_F(DravontileAppTest, TheTitleIsTheStringTables) {
    CDravontileApp::RegisterResources();
    // Checked against the table entry and then the literal, so a changed entry fails here too.
    EXPECT_EQ(m_app.GetAppName(), QString::fromUtf8(res::LoadString(57344)));
    EXPECT_EQ(m_app.GetAppName(), QStringLiteral("Dravontile"));
}

TEST(DravontileDocTest, SerializeWritesAndReadsNothing) {
    CDravontileDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    CArchive store(&out, CArchive::store);
    doc.Serialize(store);
    EXPECT_TRUE(bytes.isEmpty());

    QByteArray content("any content at all");
    QBuffer in(&content);
    in.open(QIODevice::ReadOnly);
    CArchive load(&in, CArchive::load);
    doc.Serialize(load);
    // The position staying at 0, with 18 bytes on offer, shows that loading consumed none of them.
    EXPECT_EQ(in.pos(), 0);
}

} // namespace
} // namespace dravontile
