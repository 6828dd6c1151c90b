/*
 * Keeps one printer, made on demand, and decides which printer a job uses. GetPrinter is the gate:
 * it fetches the service and reports a failure, which is why the other methods take the service
 * from Loaded() only after they have a printer. m_printerChosen and m_printerName record the
 * user's choice and are updated together.
 */
#include "framework/printing/PrintSession.h"

#include "framework/core/WinThread.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintService.h"
#include "framework/printing/PrintServiceLoader.h"
#include "framework/windows/Wnd.h"

namespace dravontile {

namespace {

CPrintSession* g_session = nullptr;

void Tell(const QString& message) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CPrintSession::CPrintSession() {
    g_session = this;
}

CPrintSession::~CPrintSession() {
    // A session replaced by a later one must not clear the pointer to its successor.
    if (g_session == this)
        g_session = nullptr;
}

CPrintService* CPrintSession::GetService() {
    QString error;
    CPrintService* service = CPrintServiceLoader::Get(error);
    if (service == nullptr)
        Tell(error);
    return service;
}

QPrinter* CPrintSession::GetPrinter() {
    // A failure is not remembered: each further call asks for the service again and shows the
    // message again.
    if (m_printer == nullptr)
        if (CPrintService* service = GetService())
            m_printer = service->NewPrinter();
    return m_printer.get();
}

BOOL CPrintSession::GetPrinterDeviceDefaults() {
    // The shared printer is already set up for the choice; looking up the default here would
    // overwrite it.
    if (m_printerChosen)
        return TRUE;
    QPrinter* printer = GetPrinter();
    // The empty name asks for the default printer. The null test must come first, because without
    // a service Loaded() has nothing to call.
    return ToBOOL(printer != nullptr &&
                  CPrintServiceLoader::Loaded()->FindPrinter(*printer, QString()));
}

void CPrintSession::SetPrinterChosen() {
    QPrinter* printer = GetPrinter();
    if (printer == nullptr)
        return;
    m_printerChosen = true;
    m_printerName = CPrintServiceLoader::Loaded()->NativePrinterName(*printer);
}

void CPrintSession::RunPrintSetup(QWidget* owner) {
    QPrinter* printer = GetPrinter();
    if (printer == nullptr)
        return;
    CPrintService* service = CPrintServiceLoader::Loaded();
    QString current = m_printerName;
    if (!m_printerChosen) {
        // Nothing chosen yet: the dialog starts on the default printer.
        GetPrinterDeviceDefaults();
        current = service->DefaultPrinterName();
    }
    QString chosen;
    // A false result returns before the recorded choice is touched.
    if (!service->RunPrintSetup(*printer, current, owner, &Tell, chosen))
        return;
    m_printerChosen = true;
    m_printerName = chosen;
}

bool CPrintSession::PreparePrinter(CPrintInfo* info,
                                   const std::function<void(CPrintInfo*)>& beforeDialog) {
    QPrinter* printer = GetPrinter();
    info->m_printer = printer;
    if (printer == nullptr)
        return false;
    CPrintService* service = CPrintServiceLoader::Loaded();

    const CCommandLineInfo* command = m_jobCommand;
    if (command != nullptr && command->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        // A "print to" job gets a printer of its own, held by info, so the shared printer and the
        // user's choice stay as they were.
        info->m_jobPrinter = service->NewPrinter();
        if (!service->FindPrinter(*info->m_jobPrinter, command->m_strPrinterName)) {
            // Both pointers are cleared so that info does not carry a printer that could not be
            // set up.
            info->m_jobPrinter.reset();
            info->m_printer = nullptr;
            Tell(service->UnusablePrinterMessage(command->m_strPrinterName));
            return false;
        }
        info->m_printer = info->m_jobPrinter.get();
        return true;
    }
    // A direct print with no default printer falls through to the dialog; an ordinary print skips
    // the lookup altogether.
    if ((info->m_bDirect || info->m_bPreview) && GetPrinterDeviceDefaults())
        return true;
    // A preview writes nothing: with no printer to choose it shows the paper
    // set up (Print Setup) without asking, and it never offers a file.
    if (info->m_bPreview && !service->HasPrinters())
        return true;

    CWnd* main = AfxGetMainWnd();
    if (!service->RunPrintDialog(*printer, *info, beforeDialog,
                                 main != nullptr ? main->GetSafeWidget() : nullptr)) {
        // Tells a cancelled dialog from the failures above, which return false without setting
        // this flag.
        info->m_dialogCancelled = true;
        return false;
    }
    SetPrinterChosen();
    return true;
}

void CPrintSession::ReleasePrinter() {
    m_printer.reset();
}

CPrintSession* AfxGetPrintSession() {
    return g_session;
}

} // namespace dravontile
