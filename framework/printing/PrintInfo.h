#pragma once
// CPrintInfo: what one print or print-preview job knows: the printer, the
// page range, the page being drawn and where on it.
//
// Pages are numbered from 1. A view that sets no maximum page leaves it at
// kUnknownPage; the print loop then stops after page 1 (CView::OnPrepareDC),
// so such a view prints and previews exactly one page.

#include "framework/core/WinTypes.h"

#include <QRect>

#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace dravontile {

class CPrintInfo {
public:
    static constexpr UINT kUnknownPage = 0xFFFF;

    UINT GetMinPage() const { return m_minPage; }
    UINT GetMaxPage() const { return m_maxPage; }
    void SetMaxPage(UINT page) { m_maxPage = page; }
    // The pages to print: the range chosen in the Print dialog, else all.
    UINT GetFromPage() const { return m_fromPage != 0 ? m_fromPage : m_minPage; }
    UINT GetToPage() const { return m_toPage != 0 ? m_toPage : m_maxPage; }
    // m_printer as the device it is (its paper: pageLayout()); nullptr
    // without a printer.
    QPagedPaintDevice* GetPrinterDevice() const;

    BOOL m_bDirect = FALSE;          // print without the Print dialog (default printer)
    BOOL m_bPreview = FALSE;         // print preview, not printing
    bool m_dialogCancelled = false;  // set when the user cancelled the Print dialog
    BOOL m_bContinuePrinting = TRUE; // cleared to end the job after this page
    UINT m_nCurPage = 1;
    UINT m_fromPage = 0; // 0: no range chosen
    UINT m_toPage = 0;
    UINT m_nNumPreviewPages = 1;   // pages shown at once in preview (1 or 2)
    QRect m_rectDraw;              // the printable area of the page, device pixels
    QPrinter* m_printer = nullptr; // the printer; the application's, or m_jobPrinter
    // A printer of this job alone: printing to a printer named by the
    // desktop or the command line leaves the application's printer, which
    // the user set up, as it was.
    std::shared_ptr<QPrinter> m_jobPrinter;
    // What the view keeps for this job alone, such as its pages laid out in
    // OnPreparePrinting; released with the job (for a preview, when the
    // preview ends).
    std::shared_ptr<void> m_userData;

private:
    UINT m_minPage = 1;
    UINT m_maxPage = kUnknownPage;
};

} // namespace dravontile
