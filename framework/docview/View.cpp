#include "framework/docview/View.h"

#include "framework/core/StandardCommands.h"
#include "framework/core/WinThread.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/Document.h"
#include "framework/docview/PreviewView.h"
#include "framework/printing/DC.h"
#include "framework/printing/PageTextRecorder.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintService.h"
#include "framework/printing/PrintServiceLoader.h"
#include "framework/printing/PrintSession.h"
#include "framework/windows/CreateContext.h"
#include "framework/windows/FrameWnd.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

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
    // The view must therefore be allocated with new, and nothing may touch it after this call.
    delete this;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // With no known page count, page 1 sets the flag TRUE and page 2 sets it FALSE, so
    // RunPrintLoop stops before starting a second sheet.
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
    // A printer comes from the print service only: it is loaded.
    QString error;
    const bool printed = CPrintServiceLoader::Loaded()->Print(
        info.m_printer, m_document != nullptr ? m_document->GetTitle() : QString(),
        [this, &info](QPainter& painter) {
            CDC dc(&painter, true);
            RunPrintLoop(dc, info);
        },
        error);
    if (!printed) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        report(CPrintSession::JobFailed);
        return;
    }
    report(CPrintSession::JobDone);
}

namespace {

// Ends the page drawn on `device` and starts the next.
void NextPage(QPaintDevice* device) {
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device))
        paged->newPage();
    else if (auto* text = dynamic_cast<CPageTextRecorder*>(device))
        text->NewPage();
}

} // namespace

void CView::RunPrintLoop(CDC& dc, CPrintInfo& info) {
    QPaintDevice* device = dc.GetPainter() != nullptr ? dc.GetPainter()->device() : nullptr;
    OnBeginPrinting(&dc, &info);
    const UINT first = info.GetFromPage();
    const UINT last = info.GetToPage();
    for (UINT page = first; page <= last; ++page) {
        info.m_nCurPage = page;
        info.m_bContinuePrinting = TRUE;
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (page != first)
            NextPage(device);
        if (const QPagedPaintDevice* printer = info.GetPrinterDevice(); printer && device)
            info.m_rectDraw = printer->pageLayout().paintRectPixels(device->logicalDpiX());
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
}

QStringList CView::GetPageTexts(CPrintInfo& info) {
    const QPagedPaintDevice* printer = info.GetPrinterDevice();
    if (printer == nullptr)
        return {};
    // A printer's resolution is its logical one.
    CPageTextRecorder recorder(printer->pageLayout(), printer->logicalDpiX());
    QPainter painter(&recorder);
    CDC dc(&painter, true);
    RunPrintLoop(dc, info);
    painter.end();
    return recorder.Pages();
}

void CView::OnFilePrintPreview() {
    // Held on the heap because the preview takes ownership and goes on using it after this
    // function returns.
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
