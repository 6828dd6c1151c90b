#include "app/MainFrame.h"

#include "app/SplashWindow.h"
#include "framework/core/DebugOutput.h"
#include "framework/resources/DialogTemplate.h"
#include "framework/resources/ResourceLookup.h"
#include "res/Resources.h"

#include <QWidget>

namespace dravontile {

namespace {

// Panes of the status bar, left to right.
constexpr UINT kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
static_assert(kToolBarStyle == 0x50402834u);
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM;
static_assert(kStatusBarStyle == 0x50008200u);

} // namespace

const CRuntimeClass CMainFrame::runtimeClass{"CMainFrame", &CMDIFrameWnd::runtimeClass, nullptr};
const MessageMapEntry CMainFrame::messageEntries[] = {
    {WM_CREATE, 0, 0, 0, Handler<&CMainFrame::OnCreate>},
};
const MessageMap CMainFrame::messageMap{&CMDIFrameWnd::messageMap, messageEntries};

CMainFrame::CMainFrame() : m_toolBarBitmapPath(QString::fromLatin1(res::ToolBar128BitmapPath)) {}

void CMainFrame::AssertValid() const {
    CMDIFrameWnd::AssertValid();
}

void CMainFrame::Dump(std::ostream& out) const {
    CMDIFrameWnd::Dump(out);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return ToBOOL(CMDIFrameWnd::PreCreateWindow(cs) != FALSE);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;

    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(res::ToolBar128(), m_toolBarBitmapPath)) {
        AfxOutputDebugString("Failed to create toolbar\n");
        return -1;
    }

    if (!m_statusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        AfxOutputDebugString("Failed to create status bar\n");
        return -1;
    }

    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);

    CSplashWindow::ShowSplash(this);
    return 0;
}

} // namespace dravontile
