#pragma once
// CPreviewView: print preview inside the main frame.
//
// While a preview runs it covers the main frame's document area and the
// frame is in print preview mode (CFrameWnd::OnSetPreviewMode: no menu bar,
// no toolbars, no accelerators; the status bar stays). A bar of its own
// sits above the pages: "&Print...", "&Next Page", "Pre&v Page",
// "&Two Page" / "&One Page", "Zoom &In", "Zoom &Out" and "&Close" (status
// prompt: string 61445, "Close print preview mode"), worked by mouse,
// access keys, and Enter or Space once Tab has brought the focus to them.
// Two Page shows pages 1|2, 3|4, ... The page area starts with the focus,
// framed while it has it; assistive tools see it as a document named after
// the pages it shows ("Page 1", "Pages 1-2", told again at each change)
// whose text is the text of those pages (CView::GetPageTexts), line by
// line. Tab and Shift+Tab go round it and the bar's enabled buttons. The preview holds the keyboard
// focus throughout, so keys never reach the covered document windows; Escape closes it. Closing
// makes the previewed view's window the active one again, with the focus
// on the control that had it before.
// The pages are drawn by the view's print loop (CView::RunPrintLoop) on the
// job's printer, so the preview shows what printing would give.
//
// The number of pages shown at once (1 or 2) is the application's
// m_nNumPreviewPages, kept in the settings as "PreviewPages".
//
// Ownership: the preview's widget is a child of the main frame's window,
// kept over its central widget; the CPreviewView deletes itself when that widget goes. Closing
// the preview, closing the previewed view's window or destroying the main
// frame all end it.

#include "framework/windows/Wnd.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace dravontile {

class CFrameWnd;
class CPreviewPages;
class CPrintInfo;
class CView;

class CPreviewView : public CWnd {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Starts the preview of `view` in `mainFrame` with the prepared job
    // `info` (its printer settled); a preview already running there ends
    // first. Returns the preview, or nullptr when the frame has no document
    // area to cover.
    static CPreviewView* Start(CFrameWnd* mainFrame, CView* view, std::unique_ptr<CPrintInfo> info);
    // The preview running in `mainFrame`, or nullptr.
    static CPreviewView* FromFrame(const CFrameWnd* mainFrame);

    // Ends the preview and gives the frame back its document area and bars.
    void Close();
    // Ends the preview and prints the view (the Print command, with dialog).
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    // Switches between one and two pages at once.
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();

    // What the preview shows, as its user sees and works it: the page shown
    // first (from 1) and the job's page count, the page area (its view mode,
    // zoom, orientation and accessible name tell the rest) and the bar's
    // buttons (Button; nullptr past the last). Callers read and drive the
    // preview through these, as assistive tools do through the widgets.
    int GetCurrentPage() const;
    int GetPageCount() const;
    // The text of page `page` of the job (CView::GetPageTexts), as the page
    // area gives it to assistive tools for the pages it shows.
    QString GetPageText(int page) const;
    // The page area as Qt's preview widget (CPreviewPages).
    QPrintPreviewWidget* GetPreviewWidget() const;
    QPushButton* GetButton(int index) const;

    void PostNcDestroy() override;

    // The bar's buttons, in order (GetButton).
    enum Button {
        PrintButton,
        NextButton,
        PrevButton,
        NumPageButton,
        ZoomInButton,
        ZoomOutButton,
        CloseButton
    };

private:
    CPreviewView() = default;
    ~CPreviewView() override;
    void Build(CFrameWnd* mainFrame, CView* view, std::unique_ptr<CPrintInfo> info);
    // The steps of Build, in order: the job and where the keyboard was; the
    // cover (the preview's window) with its bar above its page area; the
    // windows whose end ends the preview; the pages shown.
    void TakeJob(CFrameWnd* mainFrame, CView* view, std::unique_ptr<CPrintInfo> info);
    void LayOutCover(QWidget* cover);
    QWidget* BuildBar(QWidget* cover);
    QWidget* BuildPageArea(QWidget* cover);
    void EndWithTheWindows(QWidget* cover, QWidget* area);
    void ShowPages(QWidget* cover);
    // Draws the job on the preview's `printer`, which is `device`.
    void RenderPages(QPrinter* printer, QPagedPaintDevice* device);
    void ApplyPages();
    void ApplyZoom();
    void UpdateButtons();
    // Pages the page area holds before the job's first (Two Page: 1).
    int LeadingPages() const;
    void HideLeadingPage();
    // Shows page `page` of the job (from 1) first.
    void ShowPage(int page);
    CView* PreviewedView() const;

    QPointer<QWidget> m_frameWidget;
    QPointer<QWidget> m_viewWidget;
    std::unique_ptr<CPrintInfo> m_info;
    CPreviewPages* m_pageArea = nullptr; // child of the preview's widget
    QWidget* m_preview = nullptr;        // m_pageArea's widget
    std::vector<QPushButton*> m_buttons;
    QStringList m_pageTexts;         // the text of each page of the job
    QPointer<QWidget> m_focusBefore; // the view's focused control before the preview
    int m_pages = 1;                 // 1 or 2 pages at once
    int m_zoomState = 0;             // 0 whole page, 1 actual size, 2 twice that
    bool m_closing = false;
};

} // namespace dravontile
