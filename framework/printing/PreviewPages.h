#pragma once
// CPreviewPages: the page area of print preview (made by
// CPrintService::NewPreviewPages): Qt's preview of the job's pages, framed
// while it has the keyboard focus, which assistive tools read as a
// read-only document whose text is that of the pages shown.
//
// Ownership: the area is a widget, deleted with its parent.

#include <QString>

class QPrintPreviewWidget;
class QWidget;

namespace dravontile {

class CPreviewPages {
public:
    virtual QWidget* Widget() = 0;
    // The same widget as Qt's preview, for whoever reads it as such.
    virtual QPrintPreviewWidget* PreviewWidget() = 0;

    // One page at a time, or facing pages (two at once).
    virtual void SetFacingPages(bool facing) = 0;
    // The whole page in view.
    virtual void FitInView() = 0;
    virtual void SetZoomFactor(double factor) = 0;
    // Pages numbered from 1, as the area holds them.
    virtual int CurrentPage() const = 0;
    virtual int PageCount() const = 0;
    virtual void SetCurrentPage(int page) = 0;
    // Draws the pages again.
    virtual void UpdatePreview() = 0;
    // The text of the pages shown; assistive tools are told when it changed.
    virtual void SetText(const QString& text) = 0;

protected:
    ~CPreviewPages() = default;
};

} // namespace dravontile
