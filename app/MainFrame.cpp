#include "app/MainFrame.h"

#include "app/SplashWindow.h"
#include "framework/core/DebugOutput.h"
#include "framework/docview/ScrollView.h"
#include "framework/resources/DialogTemplate.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/MDIChildWnd.h"
#include "res/Resources.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

// Pixels that the window manager's frame (borders and title bar) takes
// around a top-level window, allowed for before the frame is known: the
// frame is measured only once the window is mapped.
constexpr int kWindowFrameWidth = 16;
constexpr int kWindowFrameHeight = 48;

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

void CMainFrame::FitToForm() {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    CMDIChildWnd* child = MDIGetActive();
    auto* view = child != nullptr ? dynamic_cast<CScrollView*>(child->GetActiveView()) : nullptr;
    QMdiSubWindow* sub = child != nullptr ? child->SubWindow() : nullptr;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (window == nullptr || view == nullptr || sub == nullptr || view->ScrollArea() == nullptr ||
        screen == nullptr || GetMdiArea() == nullptr)
        return;
    m_fitted = true;
    // Only where the window system tells the work area and frames windows
    // itself (X11): a Wayland compositor tells neither its panels nor the
    // room its decorations take, and the default size keeps clear of both.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (QLayout* layout = window->layout())
        layout->activate();
    const QSize work =
        screen->availableGeometry().size() - QSize(kWindowFrameWidth, kWindowFrameHeight);
    const QScrollArea* scroll = view->ScrollArea();
    const QSize form = view->GetTotalSize();
    const int scrollBar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // Everything around the form: the frame's bars, the document area's
    // edges, the document window's frame and place, the scroll area's frame.
    const QSize around = window->size() - GetMdiArea()->contentsRect().size() +
                         (sub->size() - sub->contentsRect().size()) + QSize(sub->x(), sub->y()) +
                         QSize(2 * scroll->frameWidth(), 2 * scroll->frameWidth());
    // Where the whole height does not fit, a vertical scroll bar takes width.
    const bool wholeHeight = form.height() + around.height() <= work.height();
    const int width = form.width() + around.width() + (wholeHeight ? 0 : scrollBar);
    if (width > work.width())
        return; // as the default size leaves it
    const int height = std::min(form.height() + around.height(), work.height());
    const QSize grow(std::max(0, width - window->width()), std::max(0, height - window->height()));
    window->resize(window->size() + grow);
    sub->resize(sub->size() + grow);
}

void CMainFrame::OnIdleUpdateCmdUI() {
    CMDIFrameWnd::OnIdleUpdateCmdUI();
    const QWidget* window = GetSafeWidget();
    if (!m_fitted && window != nullptr && window->isVisible() && MDIGetActive() != nullptr)
        FitToForm();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CMDIFrameWnd::PreCreateWindow(cs);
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
