// Documents, views and frames made by class through a template; titles;
// lifetimes; dialog units.

#include "StubChildFrame.h"
#include "StubView.h"

#include "framework/core/WinThread.h"
#include "framework/dialogs/DialogBaseUnits.h"
#include "framework/docview/Document.h"
#include "framework/docview/MultiDocTemplate.h"
#include "framework/docview/View.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <memory>

namespace dravontile {
namespace {

// Raised and lowered by CountedDoc, so the tests can see documents die without holding a pointer
// to them.
int g_liveDocs = 0;
// A global outlives a test, so SetUp() clears it; otherwise the refusing test would make later
// ones fail.
bool g_refuseNew = false;

class CountedDoc : public CDocument {
public:
    static inline const CRuntimeClass runtimeClass{"CountedDoc", &CDocument::runtimeClass,
                                                   &CreateObjectOf<CountedDoc>};
    CountedDoc() { ++g_liveDocs; }
    ~CountedDoc() override { --g_liveDocs; }
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // Returning FALSE here stands for a document that cannot be initialised after it has already
    // been constructed.
    BOOL OnNewDocument() override { return g_refuseNew ? FALSE : CDocument::OnNewDocument(); }
};

class DocTemplateTest : public testing::Test {
protected:
    void SetUp() override {
        g_refuseNew = false;
        m_main = new CMDIFrameWnd;
        ASSERT_TRUE(m_main->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_thread.m_pMainWnd = m_main;
        // The string holds fields split by newlines, the first one empty. The three descriptors
        // tell the template which document, frame and view to create.
        m_template = new CMultiDocTemplate(
            129, QStringLiteral("\nDravon\nDravon\nDravon Files (*.dvn)\n.dvn\n"),
            &CountedDoc::runtimeClass, &CStubChildFrame::runtimeClass, &CStubView::runtimeClass);
        m_ownedTemplate.reset(m_template);
    }
    void TearDown() override {
        // The template goes before the main window, so its documents and their child frames close
        // while their parent still exists. The live count is checked only after both are gone.
        m_ownedTemplate.reset(); // closes its documents
        m_main->DestroyWindow();
        EXPECT_EQ(g_liveDocs, 0);
    }
    int SubWindowCount() const {
        return static_cast<int>(m_main->GetMdiArea()->subWindowList().size());
    }

    CWinThread m_thread;
    std::unique_ptr<CDocTemplate> m_ownedTemplate;
    CMDIFrameWnd* m_main = nullptr;
    // The same object as m_ownedTemplate, which owns it; this pointer only keeps the concrete type
    // at hand and dangles once TearDown() resets the owner.
    CMultiDocTemplate* m_template = nullptr;
};

TEST_F(DocTemplateTest, NewMakesDocumentFrameAndViewByClass) {
    CDocument* doc = m_template->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(&CountedDoc::runtimeClass));
    EXPECT_TRUE(doc->IsKindOf(&CDocument::runtimeClass));
    EXPECT_FALSE(doc->IsKindOf(&CView::runtimeClass));
    ASSERT_EQ(doc->GetViews().size(), 1u);
    CView* view = doc->GetViews().front();
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CStubView");
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(&CStubChildFrame::runtimeClass));
    EXPECT_EQ(frame->GetWindowText(), QStringLiteral("Dravon1"));
    EXPECT_EQ(SubWindowCount(), 1);
}

TEST_F(DocTemplateTest, TitlesCountUpAndNeverGoBack) {
    CDocument* first = m_template->OpenDocumentFile(nullptr);
    CDocument* second = m_template->OpenDocumentFile(nullptr);
    EXPECT_EQ(first->GetTitle(), QStringLiteral("Dravon1"));
    EXPECT_EQ(second->GetTitle(), QStringLiteral("Dravon2"));
    // Closing the window closes the document.
    second->GetViews().front()->GetParentFrame()->DestroyWindow();
    EXPECT_EQ(g_liveDocs, 1);
    EXPECT_EQ(m_template->GetDocuments().size(), 1u);
    // One document is open at this point, yet the title is Dravon3 and not Dravon2: the number
    // comes from a running count, not from the documents still open.
    EXPECT_EQ(m_template->OpenDocumentFile(nullptr)->GetTitle(), QStringLiteral("Dravon3"));
}

TEST_F(DocTemplateTest, ClosingTheSubWindowLikeTheUserDeletesEverything) {
    CDocument* doc = m_template->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    auto* sub =
        qobject_cast<QMdiSubWindow*>(doc->GetViews().front()->GetParentFrame()->GetSafeWidget());
    ASSERT_NE(sub, nullptr);
    sub->close();
    // No event loop runs in the test, so deletions put off with deleteLater() happen only when
    // these events are sent by hand. Without this the counts below could still include the closed
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g_liveDocs, 0);
    EXPECT_TRUE(m_template->GetDocuments().empty());
    EXPECT_EQ(SubWindowCount(), 0);
}

// The document exists before it refuses, so a null result is not enough: the document, its window
// and its entry in the template must all be gone.
TEST_F(DocTemplateTest, RefusedNewDocumentLeavesNothingBehind) {
    g_refuseNew = true;
    EXPECT_EQ(m_template->OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(g_liveDocs, 0);
    EXPECT_EQ(SubWindowCount(), 0);
    EXPECT_TRUE(m_template->GetDocuments().empty());
}

// Worked rows: 657*13/8 is 1067.625 and gives 1068, 1*6/4 is 1.5 and gives 2, -1.5 gives -2, and
// 7*13/8 is 11.375 and gives 11.
TEST(DialogBaseUnitsTest, MulDivRoundsHalvesAwayFromZero) {
    const struct {
        int a, b, c, expected;
    } rows[] = {{808, 6, 4, 1212}, {657, 13, 8, 1068}, {1, 6, 4, 2},
                {3, 13, 8, 5},     {-1, 6, 4, -2},     {7, 13, 8, 11}};
    for (const auto& row : rows)
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected)
            << row.a << "*" << row.b << "/" << row.c;
}

TEST(DialogBaseUnitsTest, StandInFontHasTheBaseUnitsOfMsSansSerif8) {
    const QFont font = DialogBaseUnits::TemplateFont("MS Sans Serif", 8);
    const DialogBaseUnits units = DialogBaseUnits::Measure(font);
    EXPECT_EQ(units.x, 6);
    EXPECT_EQ(units.y, 13);
    // Horizontal units are scaled by 6/4 and vertical ones by 13/8: 13 gives 19.5, so 20; 579
    // gives 940.875, so 941; 58 gives 87 and 32 gives 52.
    EXPECT_EQ(units.ToPixels(13, 579, 58, 32), QRect(20, 941, 87, 52));
}

} // namespace
} // namespace dravontile
