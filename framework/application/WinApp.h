#pragma once
// CWinApp: the application object and its document manager, at the top of
// the framework: it may use every other folder, and none uses it (they
// reach what they need of it through CWinThread and CPrintSession).
//
// Exactly one exists; the program defines it as a global object (its
// constructor touches no Qt), so it is constructed before main(). AfxWinMain,
// called from main() once the QApplication exists, runs InitInstance, the
// message loop (QApplication::exec) and ExitInstance.
//
// Ownership: the application owns its document templates (AddDocTemplate)
// and deletes them, closing their documents, in ExitInstance or its
// destructor. m_pMainWnd (CWinThread) is the main frame; it deletes itself
// with its widget and then clears m_pMainWnd. The application owns the print
// session (GetPrintSession) that views find with AfxGetPrintSession().
//
// Command map: ID_FILE_NEW -> OnFileNew. The application is the last stop
// of the command route.

#include "framework/application/DesktopHandoff.h"
#include "framework/core/WinThread.h"
#include "framework/platform/AppIdentity.h"
#include "framework/printing/PrintSession.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace dravontile {

class CCommandLineInfo;
class CRecentFileList;
class CSettingsStore;

class CDocTemplate;

class CWinApp : public CWinThread {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CWinApp();
    ~CWinApp() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();

    void AddDocTemplate(CDocTemplate* docTemplate); // takes ownership
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const {
        return m_templates;
    }
    // Deletes every template, closing all documents.
    void CloseAllDocuments();

    // File New: a new document through the (first) template.
    void OnFileNew();
    // The new document, or nullptr when none could be made.
    CDocument* CreateNewDocument();

    // Sees every key and mouse-button press of the program before it is
    // dispatched (CInputMessageFilter); TRUE consumes it. The default offers
    // it to the main frame, which translates its accelerators.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Exit: closes the main frame, which ends the program.
    void OnAppExit();

    // The application's title: string AFX_IDS_APP_TITLE (57344) of the
    // program's string table; empty while there is none. Message box
    // captions, the main frame's caption when it has no title string of its
    // own, and the name of the settings (SetRegistryKey). AfxGetAppName()
    // gives the same.
    CString GetAppName() const;

    // The program's names on the desktop (RegisterShellFileTypes); set by
    // the program before InitInstance. Without a program name nothing is
    // registered.
    AppIdentity m_identity;
    int m_nCmdShow = 1; // SW_SHOWNORMAL

    // ---- Documents on disk, recent files, settings, command line, printer ----
    //
    // Settings: SetRegistryKey(company) chooses the per-user store
    // <company>/<GetAppName()> (see CSettingsStore); LoadStdProfileSettings
    // reads the recent-file list and "PreviewPages" from it; ExitInstance
    // writes both back (SaveStdProfileSettings), except after an unregister
    // run: onto the file as it is then, with this session's opens in front
    // of the recent files another program may have stored meanwhile
    // (CSettingsStore::Update, CRecentFileList::MergeList). Without
    // SetRegistryKey nothing is read or written.
    void SetRegistryKey(const CString& company);
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    void SaveStdProfileSettings();
    // What reading the settings found that the user should be told (a
    // damaged file set aside, see CSettingsStore::GetLoadNotice), already
    // written to standard error; empty when nothing.
    QString GetSettingsNotice() const;
    // The recent-file list behind commands 57616 and on (ID_FILE_MRU_FILE1);
    // nullptr before LoadStdProfileSettings. Owned by the application.
    CRecentFileList* GetRecentFileList() const override { return m_recentFileList.get(); }
    // Puts `path` at the top of the recent-file list (if there is one).
    void AddToRecentFileList(const CString& path) override;

    // The command line ParseCommandLine reads: by default the process's
    // arguments after the program name; SetCommandLine replaces them (start-up
    // run in-process with a given argument list).
    void SetCommandLine(const QStringList& arguments) { m_commandLine = arguments; }
    QStringList GetCommandLine() const;
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Carries out the record: a new document, opening a file, printing a file
    // (then FALSE, so that the program ends), waiting hidden for the desktop,
    // or removing the settings. FALSE ends the program, with
    // m_startupExitCode telling whether the record's work was done.
    virtual BOOL ProcessShellCommand(CCommandLineInfo& info);
    // The process's exit status when start-up ends the program by itself
    // (InitInstance returns FALSE; AfxWinMain returns it): 0 when the command
    // line's work was done (the file printed, or printing cancelled by the
    // user in the Print dialog; the settings and the registration removed),
    // 1 when it could not be (the file did not open, no printer could be
    // used, the print job failed) and when start-up itself failed.
    int m_startupExitCode = 1;

    // Opens `path` as a document. A file that is already open is not opened
    // twice: its document's window comes to the front and that document is
    // returned. nullptr (after the file-error message) when it cannot be
    // opened.
    CDocument* OpenDocumentFile(const CString& path) override;
    // File Open: the "Open" dialog, then OpenDocumentFile.
    void OnFileOpen();
    // Print Setup: the print session's set-up dialog (CPrintSession::RunPrintSetup).
    void OnFilePrintSetup();
    // ID_FILE_MRU_FILE1 + n: opens entry n of the recent-file list; an entry
    // that cannot be opened leaves the list.
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFile(CCmdUI* ui);

    // The printer that Print, Print Setup, Print Preview and the desktop's
    // print requests share, with the last job's outcome and the preview's
    // pages ("PreviewPages" of the settings).
    CPrintSession& GetPrintSession() { return m_printSession; }
    // Set by an unregister run: no settings are written at exit.
    bool m_skipSaveSettings = false;
    // The display connection broke (CDisplayLossWatch, which AfxWinMain
    // keeps while it runs): writes the settings (unless m_skipSaveSettings)
    // and removes the desktop's socket, touching no window; the process
    // then ends with status 1 and Qt's one line on standard error.
    virtual void OnDisplayLost();

    // ---- Desktop integration ----
    //
    // EnableShellOpen: from now on this program answers the desktop's file
    // requests (open, print, printto; see CShellRequestServer) under the
    // service name of its executable's file name without extension, topic
    // "system", and carries each out through OnDDECommand. When another
    // instance already answers there, this one answers nothing.
    void EnableShellOpen();
    // Registers the program and its document type with the desktop for this
    // user (CDesktopRegistration), under m_identity, the title and the first
    // template's document-type string (its type name and file extension):
    // the desktop entry's commands run the launcher of the executable's name
    // (CShellLauncher::LauncherName) found beside the executable, else on
    // PATH; the icons are GetShellIconPng's. An installed program
    // (CDesktopRegistration::IsInstalled) writes nothing and removes a stale
    // per-user registration of its own instead. Runs at every start; a folder
    // that cannot be written, no launcher or no program name skips the rest
    // silently. When a file changed, the desktop's caches are refreshed
    // kCacheRefreshDelayMs later, once the windows are up and drawn, or at
    // ExitInstance if the program ends sooner.
    void RegisterShellFileTypes(BOOL compat = FALSE);
    static constexpr int kCacheRefreshDelayMs = 2000;
    // A program started hidden for the desktop's request ("/dde") that has
    // had no request this long after its start ends by itself: the launcher
    // gives up after CShellLauncher::kStartTimeoutMs. Tests that see it end
    // set the environment variable AFX_SHELL_REQUEST_WAIT_MS to a shorter
    // wait, a positive whole number of milliseconds; without it (or with
    // anything else in it) the wait is kShellRequestWaitMs.
    static constexpr int kShellRequestWaitMs = 20000;
    // Carries out one request of the desktop, `arguments` as the request
    // carried them (absolute file path first):
    //   "open"    shows the main window (restored if minimised), brings it to
    //             the front and opens the file;
    //   "print"   opens the file, prints it on the default printer (command
    //             ID_FILE_PRINT_DIRECT) and closes it again unless it was
    //             open before; a program started hidden only for this ends;
    //   "printto" as "print", on the printer, driver and port named next.
    // FALSE when the verb is unknown, the file could not be opened or the
    // print job did not run or failed (a print cancelled by the user in the
    // Print dialog is no failure).
    virtual BOOL OnDDECommand(const CString& verb, const QStringList& arguments);

protected:
    // Removes what RegisterShellFileTypes wrote (the unregister switches).
    virtual void UnregisterShellFileTypes();
    // PNG data of icon `resourceId` (the main frame's resource number for the
    // program's icon, the document template's for the document type's) at
    // `size` x `size` pixels; empty leaves that icon out.
    virtual QByteArray GetShellIconPng(UINT resourceId, int size) const;
    // Ends the program once control is back in the message loop (the loop
    // returns, ExitInstance runs): after a request that the program was
    // started for alone, and for a waiting program that nothing can reach.
    virtual void PostQuit();

private:
    // Sends ID_FILE_PRINT_DIRECT for `info` to the main frame; true when the
    // job printed or the user cancelled it in the Print dialog.
    bool PrintActiveDocument(const CCommandLineInfo& info);

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CSettingsStore> m_settings;
    std::unique_ptr<CRecentFileList> m_recentFileList;
    CPrintSession m_printSession;
    std::optional<QStringList> m_commandLine;
    CDesktopHandoff m_desktop; // last: the request server goes first

    friend class CDesktopHandoff;
};

// The one application object, or nullptr when none exists.
CWinApp* AfxGetApp();
// Runs the application object: InitInstance, the event loop, ExitInstance.
// Needs a QApplication. Returns the process exit code: the event loop's, or
// m_startupExitCode when InitInstance ended the program.
int AfxWinMain();
// The whole of a program's main(): makes the QApplication, gives the
// application object the command line (SetCommandLine) and runs
// AfxWinMain(). Qt is handed only the program name, so that every argument
// is read by the program's own rules (ParseCommandLine) and none is taken as
// one of Qt's options ("-platform", "-reverse", ...); Qt's environment
// variables (QT_QPA_PLATFORM and the like) work as ever.
int AfxWinMain(int argc, char** argv);

} // namespace dravontile
