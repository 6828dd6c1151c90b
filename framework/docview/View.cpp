#include "framework/docview/View.h"

#include "framework/platform/CommandLineInfo.h"
#include "framework/printing/DC.h"
#include "framework/printing/PreviewView.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrinterDefaults.h"
#include "framework/windows/CreateContext.h"
#include "framework/docview/Document.h"
#include "framework/windows/FrameWnd.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/core/StandardCommands.h"
#include "framework/core/WinApp.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace dravontile {

const CRuntimeClass CView::runtimeClass{"CView", &CWnd::runtimeClass, nullptr};
const MessageMap CView::messageMap{&CWnd::messageMap, {}};

CView::~CView() {
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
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
    return SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 ? FALSE : TRUE;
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
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, code, ui, mode);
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
        info->m_bContinuePrinting = info->m_nCurPage == 1 ? TRUE : FALSE;
}

void CView::OnPrint(CDC* dc, CPrintInfo*) {
    OnDraw(dc);
}

void CView::OnDraw(CDC*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPreparePrintDialog(CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || info == nullptr)
        return FALSE;
    QPrinter* printer = app->GetPrinter();
    info->m_pPrinter = printer;

    const CCommandLineInfo* command = app->m_pCmdInfo;
    if (command != nullptr && command->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        info->m_pJobPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!CPrinterDefaults::FindPrinter(*info->m_pJobPrinter, command->m_strPrinterName)) {
            info->m_pJobPrinter.reset();
            info->m_pPrinter = nullptr;
            AfxMessageBox(CPrinterDefaults::UnusablePrinterMessage(command->m_strPrinterName),
                          MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        info->m_pPrinter = info->m_pJobPrinter.get();
        return TRUE;
    }
    if ((info->m_bDirect || info->m_bPreview) && app->GetPrinterDeviceDefaults())
        return TRUE;

    OnPreparePrintDialog(info);
    CWnd* main = AfxGetMainWnd();
    QPrintDialog dialog(printer, main != nullptr ? main->GetSafeWidget() : nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (info->GetMaxPage() != CPrintInfo::kUnknownPage) {
        dialog.setMinMax(static_cast<int>(info->GetMinPage()),
                         static_cast<int>(info->GetMaxPage()));
    } else {
        // Without a page count there is no range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted) {
        info->m_bDialogCancelled = TRUE;
        return FALSE;
    }
    app->SetPrinterChosen();
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        info->m_nFromPage = static_cast<UINT>(printer->fromPage());
        info->m_nToPage = static_cast<UINT>(printer->toPage());
    }
    return TRUE;
}

void CView::OnFilePrint(UINT commandId) {
    CWinApp* app = AfxGetApp();
    const auto report = [app](CWinApp::PrintJobResult result) {
        if (app != nullptr)
            app->m_nLastPrintJob = result;
    };
    CPrintInfo info;
    info.m_bDirect = commandId == ID_FILE_PRINT_DIRECT ? TRUE : FALSE;
    if (!OnPreparePrinting(&info) || info.m_pPrinter == nullptr) {
        report(info.m_bDialogCancelled ? CWinApp::PrintCancelled : CWinApp::PrintFailed);
        return;
    }
    QPrinter* printer = info.m_pPrinter;
    if (m_pDocument != nullptr)
        printer->setDocName(m_pDocument->GetTitle());
    QPainter painter;
    if (!painter.begin(printer)) {
        AfxMessageBox(QStringLiteral("Failed to start the print job."), MB_OK | MB_ICONEXCLAMATION);
        report(CWinApp::PrintFailed);
        return;
    }
    CDC dc(&painter, true);
    RunPrintLoop(dc, info);
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        AfxMessageBox(QStringLiteral("The print job failed."), MB_OK | MB_ICONEXCLAMATION);
        report(CWinApp::PrintFailed);
        return;
    }
    report(CWinApp::PrintDone);
}

void CView::RunPrintLoop(CDC& dc, CPrintInfo& info) {
    QPrinter* printer = info.m_pPrinter;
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
    if (!OnPreparePrinting(info.get()) || info->m_pPrinter == nullptr)
        return; // cancelled: the preview closes again at once
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !main->IsKindOf(&CFrameWnd::runtimeClass))
        return;
    CPreviewView::Start(static_cast<CFrameWnd*>(main), this, std::move(info));
}

} // namespace dravontile
