/*
 * Hosts the document windows in a QMdiArea and directs queries and commands to the active one.
 * CreateFrameWidget supplies the QMainWindow, OnCreate puts the area in it, and GetMdiArea finds
 * it again through the central widget instead of a stored pointer. MDIGetActive builds on that,
 * and the active frame, the active document and the command route start from its answer.
 */
#include "framework/MDIFrameWnd.h"

#include "framework/MDIChildWnd.h"
#include "framework/WinApp.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace dravontile {

const CRuntimeClass CMDIFrameWnd::runtimeClass{"CMDIFrameWnd", &CFrameWnd::runtimeClass, nullptr};
const MessageMapEntry CMDIFrameWnd::messageEntries[] = {
    MessageEntry(WM_CREATE, Handler<&CMDIFrameWnd::OnCreate>),
};
const MessageMap CMDIFrameWnd::messageMap{&CFrameWnd::messageMap, messageEntries};

QWidget* CMDIFrameWnd::CreateFrameWidget(CWnd*) {
    auto* window = new QMainWindow;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    return window;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT) {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    if (window == nullptr)
        return -1;
    auto* area = new QMdiArea(window);
    area->setObjectName(QStringLiteral("MDIClient"));
    window->setCentralWidget(area);
    // Applies the layout at once instead of waiting for a later event, so the area already has its
    // size when this returns.
    if (QLayout* layout = window->layout())
        layout->activate();
    return 0;
}

// Null until OnCreate has run, or when the widget is not a QMainWindow, so callers must check.
QMdiArea* CMDIFrameWnd::GetMdiArea() const {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    return window != nullptr ? qobject_cast<QMdiArea*>(window->centralWidget()) : nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    QMdiArea* area = GetMdiArea();
    if (area == nullptr)
        return nullptr;
    QMdiSubWindow* sub = area->activeSubWindow();
    if (sub == nullptr) {
        // Without a window system focus (offscreen, hidden main window) Qt
        // reports no active sub-window; the front-most one counts then.
        const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
        // StackingOrder lists from back to front: of three windows, the last, at index 2, is on
        // top.
        if (!windows.isEmpty())
            sub = windows.last();
    }
    CWnd* wnd = CWnd::FromWidget(sub);
    // The kind check guards the static_cast; a sub-window whose CWnd is not a CMDIChildWnd counts
    // as no active child.
    return wnd != nullptr && wnd->IsKindOf(&CMDIChildWnd::runtimeClass) ? static_cast<CMDIChildWnd*>(wnd) : nullptr;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(id, code, ui, mode))
            return TRUE;
    // Names CWnd's version, so routing in CFrameWnd is passed over; the application is asked
    // below, last.
    if (CWnd::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code, ui, mode);
}

} // namespace dravontile
