/*
 * Stores the sides a bar may dock on and finds a frame's bars by walking the direct children of
 * the frame's widget, so that no separate list of bars has to be kept up.
 */
#include "framework/windows/ControlBar.h"

#include "framework/windows/FrameWnd.h"

#include <QMainWindow>

namespace dravontile {

const CRuntimeClass CControlBar::runtimeClass{"CControlBar", &CWnd::runtimeClass, nullptr};

void CControlBar::EnableDocking(DWORD dockStyle) {
    // Keeps just the four side bits, so CBRS_TOP (0x2800) is stored as 0x2000.
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    ApplyDocking();
}

QList<CControlBar*> CControlBar::BarsOf(const CFrameWnd* frame) {
    QList<CControlBar*> bars;
    const QWidget* window = frame != nullptr ? frame->GetSafeWidget() : nullptr;
    if (window == nullptr)
        return bars;
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        CWnd* wnd = CWnd::FromWidget(child);
        if (wnd != nullptr && wnd->IsKindOf(&CControlBar::runtimeClass))
            bars.append(static_cast<CControlBar*>(wnd));
    }
    return bars;
}

QMainWindow* CControlBar::MainWindowOf(CFrameWnd* parent) {
    return parent != nullptr ? qobject_cast<QMainWindow*>(parent->GetSafeWidget()) : nullptr;
}

} // namespace dravontile
