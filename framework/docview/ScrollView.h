#pragma once
// CScrollView: a view on a QScrollArea. The scrollable area is the size set
// with SetScrollSizes (pixels); scroll bars appear only in a direction in
// which the view is smaller than that area.

#include "framework/docview/View.h"

#include <QSize>

class QScrollArea;

namespace dravontile {

class CScrollView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    // Sets the scrollable area to `total` pixels; the page widget is resized
    // to match.
    void SetScrollSizes(QSize total);
    QSize GetTotalSize() const { return m_total; }
    QScrollArea* ScrollArea() const;
    // The widget that holds the scrolled content; nullptr before Create.
    QWidget* Page() const;

    // Fits the parent frame to the scrollable area. Shrink-only
    // (`shrinkOnly` TRUE): in each direction in which the view's client area
    // (all of it, no scroll bar shown) is larger than needed, the frame is
    // made smaller by the difference. Needed is the area's size, and a
    // scroll bar's breadth more across a direction that still scrolls: a
    // form taller than the view keeps its whole width in sight beside the
    // vertical bar. Other directions are left alone. With `shrinkOnly`
    // FALSE the client area becomes exactly the area's size.
    void ResizeParentToFit(BOOL shrinkOnly = TRUE);

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    QSize m_total;
};

} // namespace dravontile
