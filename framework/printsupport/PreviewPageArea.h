#pragma once
// CPreviewPageArea: the page area of print preview (CPreviewPages) on Qt's
// QPrintPreviewWidget, with kFrame pixels kept round the pages for the
// frame drawn while it has the keyboard focus. Assistive tools see it as a
// read-only document whose text (AT-SPI Text) is that of the pages shown.

#include "framework/printing/PreviewPages.h"

#include <QPrintPreviewWidget>
#include <QString>

namespace dravontile {

class CPreviewPageArea : public QPrintPreviewWidget, public CPreviewPages {
public:
    static constexpr int kFrame = 3; // pixels

    // `printer`: the job's printer (not owned; it outlives the area); the
    // area is a child of `parent`.
    static CPreviewPageArea* Create(QPrinter* printer, QWidget* parent);

    QWidget* Widget() override { return this; }
    QPrintPreviewWidget* PreviewWidget() override { return this; }
    void SetFacingPages(bool facing) override;
    void FitInView() override { fitInView(); }
    void SetZoomFactor(double factor) override { setZoomFactor(factor); }
    int CurrentPage() const override { return currentPage(); }
    int PageCount() const override { return pageCount(); }
    void SetCurrentPage(int page) override { setCurrentPage(page); }
    void UpdatePreview() override { updatePreview(); }
    void SetText(const QString& text) override;

    const QString& Text() const { return m_text; }
    int Cursor() const { return m_cursor; }
    void SetCursor(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CPreviewPageArea(QPrinter* printer, QWidget* parent);

    QString m_text; // the pages shown, lines one a line, pages apart by an empty line
    int m_cursor = 0;
};

} // namespace dravontile
