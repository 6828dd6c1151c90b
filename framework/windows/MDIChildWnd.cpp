#include "framework/windows/MDIChildWnd.h"

#include "framework/docview/Document.h"
#include "framework/docview/View.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/MenuStyle.h"
#include "framework/windows/WindowArrangement.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>

namespace dravontile {

namespace {

// While a document window is maximised, Qt shows its controls (its icon,
// and the minimise, restore and close buttons) in the main window's menu
// bar, as the bar's corner widgets. They take the menus' style, which makes
// their icons once (CMenuStyle).
void StyleMenuBarControls(const QMdiSubWindow* sub) {
    const QMdiArea* area = sub->mdiArea();
    const auto* window = area != nullptr ? qobject_cast<QMainWindow*>(area->window()) : nullptr;
    const auto* bar = window != nullptr ? qobject_cast<QMenuBar*>(window->menuWidget()) : nullptr;
    if (bar == nullptr)
        return;
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget* control = bar->cornerWidget(corner);
            control != nullptr && control->style() != CMenuStyle::Instance())
            control->setStyle(CMenuStyle::Instance());
}

// Gives a document window the icon `id` as it first paints or is maximised,
// whichever comes first: reading the icon file costs more than the window's
// other parts, and nothing shows the icon before either (the caption draws
// it as the window paints; the menu bar's controls show it while the window
// is maximised).
class IconWhenDrawn : public QObject {
public:
    IconWhenDrawn(QMdiSubWindow* sub, UINT id) : QObject(sub), m_id(id) {
        sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        if (sub == nullptr || sub != parent())
            return false;
        // The state has changed when the window hears of it.
        if (event->type() == QEvent::Paint ||
            (event->type() == QEvent::WindowStateChange && sub->isMaximized())) {
            sub->removeEventFilter(this);
            sub->setWindowIcon(AfxLoadIcon(m_id));
            deleteLater();
        }
        return false;
    }

private:
    UINT m_id;
};

} // namespace

const CRuntimeClass CMDIChildWnd::runtimeClass{"CMDIChildWnd", &CFrameWnd::runtimeClass, nullptr};
const MessageMap CMDIChildWnd::messageMap{&CFrameWnd::messageMap, {}};

QWidget* CMDIChildWnd::CreateFrameWidget(CWnd* parent) {
    if (parent == nullptr || !parent->IsKindOf(&CMDIFrameWnd::runtimeClass))
        return nullptr;
    m_mdiFrame = static_cast<CMDIFrameWnd*>(parent);
    QMdiArea* area = m_mdiFrame->GetMdiArea();
    if (area == nullptr)
        return nullptr;
    // Made in the area's viewport, where the area would make it: made on its
    // own it would be a window of its own until the area takes it.
    auto* sub = new QMdiSubWindow(area->viewport());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new IconWhenDrawn(sub, m_nIDHelp);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                     [sub] { StyleMenuBarControls(sub); });
    m_mdiFrame->OnChildCreating(m_nIDHelp);
    area->addSubWindow(sub);
    // A new document window cascades one caption height below and to the
    // right of the one before it, starting over at the top left before it
    // would leave the document area, and reaches to the area's bottom right;
    // its view may shrink it. Left to itself, the area would put a second
    // window where the first one leaves room, mostly out of sight.
    const QSize areaSize = m_mdiFrame->GetClientSize();
    const QPoint origin = CWindowArrangement::CascadePlace(
        static_cast<int>(area->subWindowList().size() - 1), areaSize,
        sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
    sub->resize(areaSize - QSize(origin.x(), origin.y()));
    sub->move(origin);
    return sub;
}

void CMDIChildWnd::SetViewWidget(QWidget* viewWidget) {
    if (QMdiSubWindow* sub = SubWindow())
        sub->setWidget(viewWidget);
}

QMdiSubWindow* CMDIChildWnd::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(GetSafeWidget());
}

QSize CMDIChildWnd::GetClientSize() const {
    const QMdiSubWindow* sub = SubWindow();
    return sub != nullptr ? sub->contentsRect().size() : QSize();
}

void CMDIChildWnd::MDIActivate() {
    QMdiSubWindow* sub = SubWindow();
    if (sub != nullptr && sub->mdiArea() != nullptr)
        sub->mdiArea()->setActiveSubWindow(sub);
}

void CMDIChildWnd::ActivateFrame(int showCommand) {
    QMdiSubWindow* sub = SubWindow();
    if (sub == nullptr)
        return;
    ShowWindow(showCommand == -1 ? SW_SHOW : showCommand);
    sub->raise();
    MDIActivate();
    // Also when the area reported no activation (its main window hidden or
    // not active yet): the view's focus is then ready for when it is.
    OnMDIActivate();
}

void CMDIChildWnd::OnMDIActivate() {
    if (m_mdiFrame != nullptr && m_mdiFrame->IsInPreviewMode())
        return;
    if (m_pViewActive != nullptr)
        m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    if ((m_style & FWS_ADDTOTITLE) == 0 || !addToTitle)
        return;
    CDocument* doc = GetActiveDocument();
    if (doc == nullptr)
        return;
    std::vector<const CFrameWnd*> frames;
    for (const CView* view : doc->GetViews()) {
        const CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    CString title = doc->GetTitle();
    if (frames.size() > 1) {
        const auto position = std::find(frames.begin(), frames.end(), this);
        if (position != frames.end())
            title += QStringLiteral(":%1").arg(position - frames.begin() + 1);
    }
    if (GetWindowText() != title)
        SetWindowText(title);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, code, ui, mode))
        return TRUE;
    return CWnd::OnCmdMsg(id, code, ui, mode);
}

} // namespace dravontile
