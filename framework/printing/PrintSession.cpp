#include "framework/printing/PrintSession.h"

#include "framework/core/WinThread.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintSetupDialog.h"
#include "framework/printing/PrinterDefaults.h"
#include "framework/windows/Wnd.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

namespace dravontile {

namespace {
CPrintSession* g_session = nullptr;
}

CPrintSession::CPrintSession() {
    g_session = this;
}

CPrintSession::~CPrintSession() {
    if (g_session == this)
        g_session = nullptr;
}

QPrinter* CPrintSession::GetPrinter() {
    if (m_printer == nullptr)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

BOOL CPrintSession::GetPrinterDeviceDefaults() {
    if (m_printerChosen)
        return TRUE;
    return ToBOOL(CPrinterDefaults::FindPrinter(*GetPrinter(), QString()));
}

void CPrintSession::SetPrinterChosen() {
    m_printerChosen = true;
    const QPrinter* printer = GetPrinter();
    m_printerName =
        printer->outputFormat() == QPrinter::NativeFormat ? printer->printerName() : QString();
}

void CPrintSession::RunPrintSetup(QWidget* owner) {
    QString current = m_printerName;
    if (!m_printerChosen) {
        // Nothing chosen yet: the dialog starts on the default printer.
        GetPrinterDeviceDefaults();
        const CPrinterDefaults::PrinterList printers = CPrinterDefaults::ListPrinters();
        current = !printers.defaultName.isEmpty() ? printers.defaultName : printers.names.value(0);
    }
    CPrintSetupDialog dialog(GetPrinter(), current, owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printerChosen = true;
    m_printerName = dialog.GetPrinterName();
}

bool CPrintSession::PreparePrinter(CPrintInfo* info,
                                   const std::function<void(CPrintInfo*)>& beforeDialog) {
    QPrinter* printer = GetPrinter();
    info->m_printer = printer;

    const CCommandLineInfo* command = m_jobCommand;
    if (command != nullptr && command->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        info->m_jobPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!CPrinterDefaults::FindPrinter(*info->m_jobPrinter, command->m_strPrinterName)) {
            info->m_jobPrinter.reset();
            info->m_printer = nullptr;
            AfxMessageBox(CPrinterDefaults::UnusablePrinterMessage(command->m_strPrinterName),
                          MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        info->m_printer = info->m_jobPrinter.get();
        return true;
    }
    if ((info->m_bDirect || info->m_bPreview) && GetPrinterDeviceDefaults())
        return true;
    // A preview writes nothing: with no printer to choose it shows the paper
    // set up (Print Setup) without asking, and it never offers a file.
    if (info->m_bPreview && CPrinterDefaults::ListPrinters().names.isEmpty())
        return true;

    // Every job's dialog starts at all pages: a range chosen for one job
    // would be out of place on the next sheet.
    printer->setPrintRange(QPrinter::AllPages);
    printer->setPageRanges(QPageRanges());
    if (beforeDialog)
        beforeDialog(info);
    CWnd* main = AfxGetMainWnd();
    QPrintDialog dialog(printer, main != nullptr ? main->GetSafeWidget() : nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (info->m_bPreview)
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (info->GetMaxPage() != CPrintInfo::kUnknownPage) {
        dialog.setMinMax(static_cast<int>(info->GetMinPage()),
                         static_cast<int>(info->GetMaxPage()));
    } else {
        // Without a page count there is no range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted) {
        info->m_dialogCancelled = true;
        return false;
    }
    SetPrinterChosen();
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        info->m_fromPage = static_cast<UINT>(printer->fromPage());
        info->m_toPage = static_cast<UINT>(printer->toPage());
    }
    return true;
}

void CPrintSession::ReleasePrinter() {
    m_printer.reset();
}

CPrintSession* AfxGetPrintSession() {
    return g_session;
}

} // namespace dravontile
