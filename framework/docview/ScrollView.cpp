/*
 * Puts a page widget inside a QScrollArea and keeps the scrollable extent in m_total.
 * SetScrollSizes records the extent even while there is no page, and ResizeParentToFit works from
 * that record, so the size has to be set before the frame is fitted.
 */
#include "framework/docview/ScrollView.h"

#include "framework/windows/FrameWnd.h"

#include <QScrollArea>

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
    const QSize client = frame->GetClientSize();
    QSize frameSize = frameWidget->size();
    // A positive difference is spare room. With a client width of 800 and a total of 600, dw is
    // 200 and the frame loses 200 pixels; with a total of 900, dw is -100, which shrink-only
    // ignores and exact fitting subtracts, widening the frame by 100.
    const int dw = client.width() - m_total.width();
    const int dh = client.height() - m_total.height();
    if (dw > 0 || !shrinkOnly)
        frameSize.rwidth() -= dw;
    if (dh > 0 || !shrinkOnly)
        frameSize.rheight() -= dh;
    frameWidget->resize(frameSize);
}

} // namespace dravontile
