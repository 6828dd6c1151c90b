// Message maps and the command route: view, document, child frame, main
// frame, application; and the "is it available?" query from the same maps.

#include "framework/application/WinApp.h"
#include "framework/core/CmdUI.h"
#include "framework/docview/Document.h"
#include "framework/docview/MultiDocTemplate.h"
#include "framework/docview/View.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravontile {
namespace {

// The handlers below append here, so the order of entries is the order in which they ran. It is
// global and outlives a test, which is why SetUp empties it.
std::vector<std::string> g_calls;

constexpr UINT kViewOnly = 40001;
constexpr UINT kDocOnly = 40002;
constexpr UINT kChildOnly = 40003;
constexpr UINT kMainOnly = 40004;
constexpr UINT kAppOnly = 40005;
constexpr UINT kEverywhere = 40006;
constexpr UINT kNowhere = 40007;
constexpr UINT kRangeFirst = 41000;
// The last number is still inside the range; 41010 is the first one outside, and the range test
// sends it to prove that.
constexpr UINT kRangeLast = 41009;
// Has both a command handler and an update handler in RouteView, so only the update handler can be
// the reason that it is reported as disabled.
constexpr UINT kGreyed = 40008;

class RouteView : public CView {
public:
    // Carries the factory function through which the document template can create a view from this
    // class record alone. RouteMain and RouteApp need none, as the fixture creates them directly.
    static inline const CRuntimeClass runtimeClass{"RouteView", &CView::runtimeClass,
                                                   &CreateObjectOf<RouteView>};
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    void OnViewOnly() { g_calls.push_back("view"); }
    void OnEverywhere() { g_calls.push_back("view everywhere"); }
    void OnRange(UINT id) { g_calls.push_back("view range " + std::to_string(id)); }
    void OnUpdateGreyed(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnGreyed() { g_calls.push_back("greyed ran"); }
};
const MessageMapEntry RouteView::messageEntries[] = {
    CommandEntry(CN_COMMAND, kViewOnly, Handler<&RouteView::OnViewOnly>),
    CommandEntry(CN_COMMAND, kEverywhere, Handler<&RouteView::OnEverywhere>),
    CommandRangeEntry(BN_CLICKED, kRangeFirst, kRangeLast, Handler<&RouteView::OnRange>),
    UpdateCommandEntry(kGreyed, Handler<&RouteView::OnUpdateGreyed>),
    CommandEntry(CN_COMMAND, kGreyed, Handler<&RouteView::OnGreyed>),
};
// The link to the base class's map lets a message without an entry here be looked up there;
// without it the view would lose what CView handles.
const MessageMap RouteView::messageMap{&CView::messageMap, messageEntries};

class RouteDoc : public CDocument {
public:
    static inline const CRuntimeClass runtimeClass{"RouteDoc", &CDocument::runtimeClass,
                                                   &CreateObjectOf<RouteDoc>};
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void OnDocOnly() { g_calls.push_back("doc"); }
    // Must stay silent while a view is active: the view comes first on the route and its handler
    // ends the search.
    void OnEverywhere() { g_calls.push_back("doc everywhere"); }
};
const MessageMapEntry RouteDoc::messageEntries[] = {
    CommandEntry(CN_COMMAND, kDocOnly, Handler<&RouteDoc::OnDocOnly>),
    CommandEntry(CN_COMMAND, kEverywhere, Handler<&RouteDoc::OnEverywhere>),
};
const MessageMap RouteDoc::messageMap{&CDocument::messageMap, messageEntries};

class RouteChild : public CMDIChildWnd {
public:
    static inline const CRuntimeClass runtimeClass{"RouteChild", &CMDIChildWnd::runtimeClass,
                                                   &CreateObjectOf<RouteChild>};
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void OnChildOnly() { g_calls.push_back("child"); }
};
const MessageMapEntry RouteChild::messageEntries[] = {
    CommandEntry(CN_COMMAND, kChildOnly, Handler<&RouteChild::OnChildOnly>),
};
const MessageMap RouteChild::messageMap{&CMDIChildWnd::messageMap, messageEntries};

class RouteMain : public CMDIFrameWnd {
public:
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    // The base class goes first, and its -1 is passed on because that value makes window creation
    // fail. The entry is recorded only once the base part has succeeded.
    int OnCreate(LPCREATESTRUCT cs) {
        if (CMDIFrameWnd::OnCreate(cs) == -1)
            return -1;
        g_calls.push_back("main created");
        return 0;
    }
    void OnMainOnly() { g_calls.push_back("main"); }
};
const MessageMapEntry RouteMain::messageEntries[] = {
    MessageEntry(WM_CREATE, Handler<&RouteMain::OnCreate>),
    CommandEntry(CN_COMMAND, kMainOnly, Handler<&RouteMain::OnMainOnly>),
};
const MessageMap RouteMain::messageMap{&CMDIFrameWnd::messageMap, messageEntries};

class RouteApp : public CWinApp {
public:
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void OnAppOnly() { g_calls.push_back("app"); }
};
const MessageMapEntry RouteApp::messageEntries[] = {
    CommandEntry(CN_COMMAND, kAppOnly, Handler<&RouteApp::OnAppOnly>),
};
const MessageMap RouteApp::messageMap{&CWinApp::messageMap, messageEntries};

class CommandRoutingTest : public testing::Test {
protected:
    // The list is emptied before LoadFrame, since creating the frame already records "main
    // created". If the assertion fails, SetUp ends early and the test body is skipped, but
    // TearDown still runs.
    void SetUp() override {
        g_calls.clear();
        m_main = new RouteMain;
        ASSERT_TRUE(m_main->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_app.m_pMainWnd = m_main;
        m_template =
            new CMultiDocTemplate(129, QStringLiteral("\nRoute\n"), &RouteDoc::runtimeClass,
                                  &RouteChild::runtimeClass, &RouteView::runtimeClass);
        m_app.AddDocTemplate(m_template);
    }
    // Documents are closed while the main frame still exists. The check for a widget covers a
    // frame that has no window, as after a failed LoadFrame.
    void TearDown() override {
        m_app.CloseAllDocuments();
        if (m_main->GetSafeWidget() != nullptr)
            m_main->DestroyWindow();
    }
    // Enters the route at the main frame, as a menu command would; the result tells whether a
    // handler was found.
    BOOL Send(UINT id) { return m_main->OnCmdMsg(id, CN_COMMAND); }
    bool Enabled(UINT id) {
        CCmdUI ui(id);
        // TRUE asks for the command to be disabled if no handler is found along the route. The
        // CCmdUI is new for each query, so no earlier answer carries over.
        ui.DoUpdate(m_main, TRUE);
        return ui.m_enabled;
    }

    RouteApp m_app;
    RouteMain* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
};

TEST_F(CommandRoutingTest, WmCreateReachesTheDerivedFrameHandler) {
    EXPECT_EQ(g_calls, std::vector<std::string>{"main created"});
    EXPECT_NE(m_main->GetMdiArea(), nullptr);
}

TEST_F(CommandRoutingTest, CommandsTravelViewDocumentChildMainApplication) {
    ASSERT_NE(m_app.CreateNewDocument(), nullptr);
    // Drops "main created" and whatever opening the document recorded, so that the comparison sees
    // only the commands sent next.
    g_calls.clear();
    for (UINT id : {kViewOnly, kDocOnly, kChildOnly, kMainOnly, kAppOnly, kEverywhere})
        EXPECT_TRUE(Send(id)) << id;
    EXPECT_FALSE(Send(kNowhere));
    const std::vector<std::string> expected = {"view", "doc", "child",
                                               "main", "app", "view everywhere"};
    EXPECT_EQ(g_calls, expected);
}

// No document is opened here, so the route has no view, document or child frame, and commands that
// only those handle must come back as unhandled.
TEST_F(CommandRoutingTest, WithoutADocumentWindowOnlyFrameAndApplicationAnswer) {
    EXPECT_FALSE(Send(kViewOnly));
    EXPECT_FALSE(Send(kDocOnly));
    EXPECT_TRUE(Send(kMainOnly));
    EXPECT_TRUE(Send(kAppOnly));
    // File New is the application's.
    EXPECT_TRUE(Enabled(57600));
    EXPECT_FALSE(Enabled(kViewOnly));
}

TEST_F(CommandRoutingTest, UpdateQueryEnablesHandledCommandsAndHonoursUpdateHandlers) {
    ASSERT_NE(m_app.CreateNewDocument(), nullptr);
    g_calls.clear();
    // There is no update handler for this command; having a command handler on the route is enough
    // to enable it.
    EXPECT_TRUE(Enabled(kViewOnly));
    EXPECT_TRUE(Enabled(kDocOnly));
    EXPECT_TRUE(Enabled(kAppOnly));
    EXPECT_FALSE(Enabled(kNowhere));
    EXPECT_FALSE(Enabled(kGreyed));
    // Asking runs no command handler.
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CommandRoutingTest, ControlNotificationsCarryTheirNumberThroughARangeEntry) {
    ASSERT_NE(m_app.CreateNewDocument(), nullptr);
    CView* view = m_main->GetActiveFrame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    g_calls.clear();
    // Sent straight to the view, the way a control notifies its parent. 41000 + 3 = 41003 lies in
    // the range and reaches OnRange with that number; 41009 + 1 = 41010 does not and must leave no
    // entry.
    view->SendMessage(WM_COMMAND, MakeCommandWParam(kRangeFirst + 3, BN_CLICKED), 0);
    view->SendMessage(WM_COMMAND, MakeCommandWParam(kRangeLast + 1, BN_CLICKED), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"view range 41003"});
}

} // namespace
} // namespace dravontile
