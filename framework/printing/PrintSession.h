#pragma once
// CPrintSession: the printer that Print, Print Setup, Print Preview and
// the desktop's print requests share for as long as the program runs: the
// choices made in one dialog stay for the next.
//
// The application object owns one (CWinApp::GetPrintSession) and views find
// it with AfxGetPrintSession(). Exactly one is current at a time: the one
// constructed last, until it is destroyed. Its constructor touches no Qt
// (the printer is made on first use), so it may live in a global object.
//
// What it holds: the printer and whether the user chose it (Print Setup or
// an accepted Print dialog; the choice is kept by name), how the last print
// job ended, the pages print preview shows at once, and the command-line or
// desktop record of the print job being carried out (which names the
// printer of a "print to" request).
//
// Everything it does with the printer goes through the print service
// (CPrintService), loaded on first use: when it cannot be loaded, the
// command that asked says so in a message box and fails.

#include "framework/core/WinTypes.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace dravontile {

class CCommandLineInfo;
class CPrintInfo;
class CPrintService;

class CPrintSession {
public:
    CPrintSession();
    ~CPrintSession();
    CPrintSession(const CPrintSession&) = delete;
    CPrintSession& operator=(const CPrintSession&) = delete;

    // The shared printer; made on first use. nullptr when there is no print
    // service.
    QPrinter* GetPrinter();
    // Points the shared printer at the printer to use without asking: the
    // one chosen earlier in a dialog, else the system's default printer
    // (CPrinterDefaults). FALSE when there is none.
    BOOL GetPrinterDeviceDefaults();
    // Called once the Print dialog was accepted for GetPrinter(): the printer
    // it names (none for a file) is the one chosen from now on.
    void SetPrinterChosen();
    // Print Setup: the printer set-up dialog (CPrintSetupDialog), owned by
    // `owner`, for the shared printer: the printer, its paper and
    // orientation, which the next Print, Print Preview and direct print use.
    void RunPrintSetup(QWidget* owner);
    // Finds the printer for a job into info->m_printer (see
    // CView::DoPreparePrinting); the Print dialog is owned by the main window
    // and starts at all pages of the job.
    // `beforeDialog` runs just before the Print dialog opens (only when one
    // opens), so that the view can set the page count the dialog offers.
    bool PreparePrinter(CPrintInfo* info, const std::function<void(CPrintInfo*)>& beforeDialog);
    // Deletes the printer (if any was made); the next GetPrinter makes a new one. Called while
    // the QApplication still exists.
    void ReleasePrinter();

    // How the last print job of CView::OnFilePrint ended; the command line's
    // and the desktop's print requests report it. JobNotRun: no view
    // answered the print command (no document is open).
    enum JobResult { JobNotRun, JobDone, JobCancelled, JobFailed };
    JobResult m_lastJob = JobNotRun;
    // Pages shown at once by print preview (1 or 2); 0 when never chosen.
    int m_previewPages = 0;
    // The record being carried out while the application prints a file of
    // the command line or the desktop; nullptr otherwise (not owned).
    const CCommandLineInfo* m_jobCommand = nullptr;

private:
    // The print service, loaded on first use; nullptr, told to the user in
    // a message box, when it cannot be loaded.
    CPrintService* GetService();

    std::shared_ptr<QPrinter> m_printer;
    bool m_printerChosen = false;
    QString m_printerName; // the printer chosen, by name; empty for a file
};

// The current print session, or nullptr when none exists.
CPrintSession* AfxGetPrintSession();

} // namespace dravontile
