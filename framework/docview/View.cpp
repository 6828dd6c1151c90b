#include "framework/docview/View.h"

#include "framework/core/StandardCommands.h"
#include "framework/core/WinThread.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/Document.h"
#include "framework/docview/PreviewView.h"
#include "framework/printing/DC.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintSession.h"
#include "framework/windows/CreateContext.h"
#include "framework/windows/FrameWnd.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace dravontile {

const CRuntimeClass CView::runtimeClass{"CView", &CWnd::runtimeClass, nullptr};
const MessageMap CView::messageMap{&CWnd::messageMap, {}};

CView::~CView() {
    if (m_document != nullptr)
        m_document->RemoveView(this);
}

BOOL CView::Create(QWidget* parent, CCreateContext* context) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return FALSE;
    QWidget* widget = CreateViewWidget(parent);
    if (widget == nullptr)
        return FALSE;
    Attach(widget, true);
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return ToBOOL(SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) != -1);
}

QWidget* CView::CreateViewWidget(QWidget* parent) {
    return new QWidget(parent);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnUpdate(CView*, LPARAM) {
    if (QWidget* widget = GetSafeWidget())
        widget->update();
}

BOOL CView::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (CCmdTarget::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    return m_document != nullptr && m_document->OnCmdMsg(id, code, ui, mode);
}

void CView::PostNcDestroy() {
    delete this;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    if (info != nullptr && info->GetMaxPage() == CPrintInfo::kUnknownPage)
        info->m_bContinuePrinting = ToBOOL(info->m_nCurPage == 1);
}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

void CView::OnDraw(CDC*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPreparePrintDialog(CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    CPrintSession* session = AfxGetPrintSession();
    if (session == nullptr || info == nullptr)
        return FALSE;
    return ToBOOL(
        session->PreparePrinter(info, [this](CPrintInfo* job) { OnPreparePrintDialog(job); }));
}

void CView::OnFilePrint(UINT commandId) {
    CPrintSession* session = AfxGetPrintSession();
    const auto report = [session](CPrintSession::JobResult result) {
        if (session != nullptr)
            session->m_lastJob = result;
    };
    CPrintInfo info;
    info.m_bDirect = ToBOOL(commandId == ID_FILE_PRINT_DIRECT);
    if (!OnPreparePrinting(&info) || info.m_printer == nullptr) {
        report(info.m_dialogCancelled ? CPrintSession::JobCancelled : CPrintSession::JobFailed);
        return;
    }
    QPrinter* printer = info.m_printer;
    if (m_document != nullptr)
        printer->setDocName(m_document->GetTitle());
    QPainter painter;
    if (!painter.begin(printer)) {
        AfxMessageBox(QStringLiteral("Failed to start the print job."), MB_OK | MB_ICONEXCLAMATION);
        report(CPrintSession::JobFailed);
        return;
    }
    CDC dc(&painter, true);
    RunPrintLoop(dc, info);
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        AfxMessageBox(QStringLiteral("The print job failed."), MB_OK | MB_ICONEXCLAMATION);
        report(CPrintSession::JobFailed);
        return;
    }
    report(CPrintSession::JobDone);
}

void CView::RunPrintLoop(CDC& dc, CPrintInfo& info) {
    QPrinter* printer = info.m_printer;
    OnBeginPrinting(&dc, &info);
    const UINT first = info.GetFromPage();
    const UINT last = info.GetToPage();
    for (UINT page = first; page <= last; ++page) {
        info.m_nCurPage = page;
        info.m_bContinuePrinting = TRUE;
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (page != first && printer != nullptr)
            printer->newPage();
        if (printer != nullptr)
            info.m_rectDraw = printer->pageLayout().paintRectPixels(printer->resolution());
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
}

void CView::OnFilePrintPreview() {
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get()) || info->m_printer == nullptr)
        return; // cancelled: the preview closes again at once
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !main->IsKindOf(&CFrameWnd::runtimeClass))
        return;
    CPreviewView::Start(static_cast<CFrameWnd*>(main), this, std::move(info));
}

} // namespace dravontile
