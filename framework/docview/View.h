#pragma once
// CView: the window that shows a document inside a frame.
//
// A view is made by its frame (OnCreateClient) from the class descriptor in
// the creation context; Create() builds its widget as a child of the frame's
// widget and adds it to the document. The view deletes itself when its widget
// is destroyed, and leaves its document then; the document closes itself when
// its last view goes.
//
// Command route: the view's own map, then its document.
//
// Printing. A view that maps ID_FILE_PRINT and ID_FILE_PRINT_DIRECT to
// OnFilePrint and ID_FILE_PRINT_PREVIEW to OnFilePrintPreview prints and
// previews through the hooks below, called in this order:
//     OnPreparePrinting (which calls DoPreparePrinting to get the printer),
//     OnBeginPrinting, then for each page OnPrepareDC and OnPrint,
//     OnEndPrinting.
// A view that sets no maximum page in OnPreparePrinting gets one page.

#include "framework/windows/Wnd.h"

#include <QStringList>

namespace dravontile {

class CDC;
class CDocument;
class CPrintInfo;
struct CCreateContext;

class CView : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    CView() = default;
    ~CView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    // Builds the view's widget under `parent` (owned by it) and joins the
    // context's document. FALSE when the widget cannot be made.
    BOOL Create(QWidget* parent, CCreateContext* context);

    CDocument* GetDocument() const { return m_document; }
    virtual void OnInitialUpdate();
    // The view's frame became the active one (`activate` TRUE, this view
    // being `activateView`) or stopped being it. The default does nothing.
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    virtual void OnUpdate(CView* sender, LPARAM hint);

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                  CmdDispatch mode = CmdDispatch::Call) override;
    void PostNcDestroy() override;

    // ---- Printing ----
    // Sets up the job; FALSE cancels it. The base calls DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // Before each page; the base ends the job after page 1 when the view
    // set no maximum page.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info);
    // Draws one page; the base calls OnDraw.
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnDraw(CDC* dc);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Called by DoPreparePrinting just before the Print dialog opens on
    // info->m_printer: a view that paginates for the printer's page sets
    // the page count here (SetMaxPage), so that the dialog offers the range.
    // The user may still change the paper in the dialog. The base does
    // nothing.
    virtual void OnPreparePrintDialog(CPrintInfo* info);

    // Finds the printer for the job into info->m_printer (the print
    // session's printer, CPrintSession). Print asks with the Print dialog; the direct print command
    // and print preview take the printer chosen earlier in this run (Print
    // Setup or a Print dialog), else the default printer, without asking,
    // and ask only when there is none (a preview asks only when there are
    // printers to choose from, and never offers a file); printing to a printer named by the
    // command line or the desktop takes that printer, for this job alone
    // (info->m_jobPrinter), and when it cannot be used says so in a
    // message box. FALSE when the user cancels (info->m_dialogCancelled
    // set) or there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // ID_FILE_PRINT (with the Print dialog) and ID_FILE_PRINT_DIRECT
    // (without it): the whole print job, on a device of its own
    // (CPrintJob). A job that fails is told in a message box naming the
    // file or printer and the reason. How it ended goes to the print
    // session's m_lastJob.
    void OnFilePrint(UINT commandId);
    // ID_FILE_PRINT_PREVIEW: the preview in place of the main frame's
    // document area (CPreviewView), once the printer is settled.
    void OnFilePrintPreview();
    // The begin / pages / end part of a job on `dc`, whose painter is active
    // on a device with the paper of `info.m_printer`: the printer, the job's
    // PDF, a preview page or a CPageTextRecorder. Used by printing, by the
    // preview and by GetPageTexts.
    void RunPrintLoop(CDC& dc, CPrintInfo& info);
    // The text of each page of the job, one string a page, its lines one a
    // line, for assistive tools reading the preview. The base draws the
    // pages (the hooks above) on a CPageTextRecorder and gives the text
    // drawn; a view whose pages hold text in another form overrides it.
    virtual QStringList GetPageTexts(CPrintInfo& info);

protected:
    // Makes the view's widget; the base makes a plain QWidget.
    virtual QWidget* CreateViewWidget(QWidget* parent);

private:
    friend class CDocument;
    CDocument* m_document = nullptr;
};

} // namespace dravontile
