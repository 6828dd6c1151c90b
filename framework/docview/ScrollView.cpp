/*
 * Puts a view's content on a fixed-size page inside a QScrollArea and can fit the parent frame
 * around it. SetScrollSizes both remembers the size and applies it to the page; ResizeParentToFit
 * works from the remembered size, so the size must be set first. Area and page are looked up from
 * the view's widget at each use.
 */
#include "framework/docview/ScrollView.h"

#include "framework/windows/FrameWnd.h"

#include <QScrollArea>
#include <QScrollBar>

namespace dravontile {

const CRuntimeClass CScrollView::runtimeClass{"CScrollView", &CView::runtimeClass, nullptr};
const MessageMap CScrollView::messageMap{&CView::messageMap, {}};

QWidget* CScrollView::CreateViewWidget(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    // The area takes ownership of the page, which has no parent until here.
    area->setWidget(page);
    return area;
}

QScrollArea* CScrollView::ScrollArea() const {
    return qobject_cast<QScrollArea*>(GetSafeWidget());
}

QWidget* CScrollView::Page() const {
    QScrollArea* area = ScrollArea();
    return area != nullptr ? area->widget() : nullptr;
}

void CScrollView::SetScrollSizes(QSize total) {
    m_total = total;
    if (QWidget* page = Page())
        page->setFixedSize(total);
}

void CScrollView::ResizeParentToFit(BOOL shrinkOnly) {
    QScrollArea* area = ScrollArea();
    CFrameWnd* frame = GetParentFrame();
    QWidget* frameWidget = frame != nullptr ? frame->GetSafeWidget() : nullptr;
    if (area == nullptr || frameWidget == nullptr)
        return;
    // The view's whole client area, with no scroll bar shown.
    const QSize client = frame->GetClientSize();
    QSize fitted = m_total;
    if (shrinkOnly) {
        // A direction that scrolls takes a scroll bar's breadth from the other.
        const int barWidth = area->verticalScrollBar()->sizeHint().width();
        const int barHeight = area->horizontalScrollBar()->sizeHint().height();
        bool scrollsAcross = client.width() < m_total.width();
        const bool scrollsDown = client.height() < m_total.height() ||
                                 (scrollsAcross && client.height() - barHeight < m_total.height());
        // The vertical bar can force a horizontal one: client 300x200, total 290x400 and bars of
        // 16 leave 284 < 290, so both directions scroll.
        scrollsAcross =
            scrollsAcross || (scrollsDown && client.width() - barWidth < m_total.width());
        fitted += QSize(scrollsDown ? barWidth : 0, scrollsAcross ? barHeight : 0);
        // Caps each direction at the present client size, so 306x416 becomes 300x200 and the frame
        // cannot grow.
        fitted = fitted.boundedTo(client);
    }
    // Whatever the frame has around its client area keeps its size.
    frameWidget->resize(frameWidget->size() - client + fitted);
}

} // namespace dravontile
