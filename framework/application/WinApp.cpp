/*
 * Runs the program from start-up to exit and carries out its application-level commands.
 * AfxWinMain finds the application object through one global pointer, calls InitInstance, runs the
 * event loop and ends with ExitInstance. Opening by menu, command line, recent list or desktop
 * request comes together in OpenDocumentFile, which also feeds the recent-file list. Settings need
 * SetRegistryKey first, then LoadStdProfileSettings; without a store, loading and saving do
 * nothing to disk. Desktop work is forwarded to m_desktop, which calls back into this object for
 * documents, printing and quitting.
 */
#include "framework/application/WinApp.h"

#include "framework/core/CmdUI.h"
#include "framework/core/InputMessage.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/DialogUnitsCache.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/DocManager.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/Document.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/platform/DisplayLossWatch.h"
#include "framework/platform/FileName.h"
#include "framework/platform/RecentFileList.h"
#include "framework/platform/SettingsStore.h"
#include "framework/platform/TerminationSignals.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/Wnd.h"

#include <QApplication>

#include <cstdio>

namespace dravontile {

namespace {
// Constant-initialised, so it is already null before the constructor of a global application
// object fills it in.
CWinApp* g_app = nullptr;
}

const CRuntimeClass CWinApp::runtimeClass{"CWinApp", &CWinThread::runtimeClass, nullptr};
// The recent-file range shares one handler for all its ids; the handlers subtract
// ID_FILE_MRU_FILE1 to get a 0-based index, so the ids must stay consecutive.
const MessageMapEntry CWinApp::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_FILE_NEW, Handler<&CWinApp::OnFileNew>),
    CommandEntry(CN_COMMAND, ID_FILE_OPEN, Handler<&CWinApp::OnFileOpen>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_SETUP, Handler<&CWinApp::OnFilePrintSetup>),
    CommandRangeEntry(CN_COMMAND, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16,
                      Handler<&CWinApp::OnOpenRecentFile>),
    CommandRangeEntry(CN_UPDATE_COMMAND_UI, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16,
                      Handler<&CWinApp::OnUpdateRecentFile>),
    CommandEntry(CN_COMMAND, ID_APP_EXIT, Handler<&CWinApp::OnAppExit>),
};
const MessageMap CWinApp::messageMap{&CCmdTarget::messageMap, messageEntries};

// m_desktop stores just the reference here, so handing it the half-built object does no harm as
// long as its constructor calls nothing on it.
CWinApp::CWinApp() : m_desktop(*this) {
    g_app = this;
}

// After ExitInstance the template list is already empty and the first call does nothing. The
// pointer is cleared only if it still names this object, so an application object constructed
// later keeps its place.
CWinApp::~CWinApp() {
    CloseAllDocuments();
    if (g_app == this)
        g_app = nullptr;
}

// The order matters: requests stop before the templates go, so none can arrive for a document list
// being torn down. The result is the exit code of a normal run; after a failed InitInstance,
// AfxWinMain ignores it and returns m_startupExitCode.
int CWinApp::ExitInstance() {
    m_desktop.StartDueCacheRefresh(); // a program that ends early still leaves them fresh
    m_desktop.StopServing();
    CloseAllDocuments();
    if (!m_skipSaveSettings)
        SaveStdProfileSettings();
    m_printSession.ReleasePrinter(); // while the QApplication still exists
    return 0;
}

// Saves what it can without closing documents or touching widgets.
void CWinApp::OnDisplayLost() {
    m_desktop.StopServing();
    if (!m_skipSaveSettings)
        SaveStdProfileSettings();
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

// Templates go last to first, so the front one, which File New uses, is the last to be deleted.
void CWinApp::CloseAllDocuments() {
    while (!m_templates.empty())
        m_templates.pop_back();
}

void CWinApp::OnFileNew() {
    CreateNewDocument();
}

CDocument* CWinApp::CreateNewDocument() {
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(nullptr);
}

// The IsKindOf test is what makes the static_cast valid; a main window that is no frame gets no
// look at the message.
BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    CWnd* main = m_pMainWnd;
    if (main == nullptr || !main->IsKindOf(&CFrameWnd::runtimeClass))
        return FALSE;
    return static_cast<CFrameWnd*>(main)->PreTranslateMessage(msg);
}

// close() goes through the widget's close event, which may refuse, so the program can go on after
// this command.
void CWinApp::OnAppExit() {
    if (CWnd* main = m_pMainWnd)
        if (QWidget* widget = main->GetSafeWidget())
            widget->close();
}

CString CWinApp::GetAppName() const {
    return AfxLoadString(AFX_IDS_APP_TITLE);
}

// The title comes from the string table, so that must be set before this call. The store is not
// read until LoadStdProfileSettings.
void CWinApp::SetRegistryKey(const CString& company) {
    m_settings = std::make_unique<CSettingsStore>(company, GetAppName());
}

// The recent list is made before the store is checked, so a program without settings still has one
// for the session. Zero preview pages stands for no stored value.
void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    m_recentFileList = std::make_unique<CRecentFileList>(static_cast<int>(maxRecentFiles));
    m_printSession.m_previewPages = 0;
    if (m_settings == nullptr)
        return;
    // A missing, unreadable or damaged file reads as empty: never a failed start.
    m_settings->Load();
    if (const QString& notice = m_settings->GetLoadNotice(); !notice.isEmpty())
        std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    m_recentFileList->ReadList(*m_settings);
    m_printSession.m_previewPages =
        m_settings->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_settings == nullptr)
        return;
    // Onto the file as another program may have left it meanwhile.
    m_settings->Update([this](CSettingsStore& store) {
        if (m_recentFileList != nullptr)
            m_recentFileList->MergeList(store);
        // Zero is not written, so a value already in the store stays as it is.
        if (m_printSession.m_previewPages != 0)
            store.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"),
                                  m_printSession.m_previewPages);
    });
}

QString CWinApp::GetSettingsNotice() const {
    return m_settings != nullptr ? m_settings->GetLoadNotice() : QString();
}

void CWinApp::AddToRecentFileList(const CString& path) {
    if (m_recentFileList != nullptr)
        m_recentFileList->Add(path);
}

QStringList CWinApp::GetCommandLine() const {
    if (m_commandLine.has_value())
        return *m_commandLine;
    return QCoreApplication::arguments().mid(1);
}

// The qualified name is needed: inside the class, the member would hide the free function of the
// same name.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    dravontile::ParseCommandLine(GetCommandLine(), info);
}

// TRUE lets start-up go on; FALSE means the program is to end, with m_startupExitCode as its exit
// code once InitInstance returns FALSE too.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return ToBOOL(m_pMainWnd != nullptr);
    case CCommandLineInfo::FileOpen:
        return ToBOOL(OpenDocumentFile(info.m_strFileName) != nullptr);
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // Printing from the command line never shows the main window; the
        // program ends once the print command has run. A file that did not
        // open leaves no view to answer the command: nothing is printed.
        m_nCmdShow = SW_HIDE;
        const bool opened = OpenDocumentFile(info.m_strFileName) != nullptr;
        const bool printed = PrintActiveDocument(info);
        // A cancelled job counts as printed: opened and cancelled gives 0, while a file that did
        // not open gives 1 whatever the print command reports.
        m_startupExitCode = opened && printed ? 0 : 1;
        return FALSE;
    }
    case CCommandLineInfo::FileDDE:
        m_nCmdShow = SW_HIDE;
        // Started for a request of the desktop that never comes (its launcher
        // gave up, or handed it to another program): end, rather than stay
        // hidden for ever.
        m_desktop.AwaitRequest();
        // TRUE, because both the awaited request and the time-out need the event loop running.
        return TRUE;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        if (m_settings != nullptr)
            m_settings->RemoveAll();
        CDialogUnitsCache::Instance().Forget();
        // Otherwise ExitInstance would write back the settings just removed.
        m_skipSaveSettings = true;
        m_startupExitCode = 0;
        if (!info.m_bRunEmbedded)
            AfxMessageBox(QStringLiteral(
                              "System registry entries have been removed and the INI file (if any) "
                              "was deleted."),
                          MB_OK);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        break;
    }
    return TRUE;
}

// The recent list gets the document's own path name, not the argument, and a failed open adds
// nothing.
CDocument* CWinApp::OpenDocumentFile(const CString& path) {
    CDocument* doc = CDocManager::OpenDocumentFile(m_templates, path);
    if (doc != nullptr)
        AddToRecentFileList(doc->GetPathName());
    return doc;
}

void CWinApp::OnFileOpen() {
    if (m_templates.empty())
        return;
    CString fileName;
    if (!CDocManager::DoPromptFileName(fileName, QStringLiteral("Open"), CDocManager::PromptOpen,
                                       m_templates.front().get()))
        return;
    OpenDocumentFile(fileName);
}

// SendMessage returns after the command has run, so m_lastJob can be read straight afterwards. It
// is reset first: if nothing answers the command, JobNotRun remains and an earlier job's result
// cannot pass for this one. m_jobCommand points at the caller's record and must be cleared before
// that goes out of scope.
bool CWinApp::PrintActiveDocument(const CCommandLineInfo& info) {
    m_printSession.m_lastJob = CPrintSession::JobNotRun;
    if (m_pMainWnd == nullptr)
        return false;
    m_printSession.m_jobCommand = &info;
    m_pMainWnd->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_PRINT_DIRECT, CN_COMMAND));
    m_printSession.m_jobCommand = nullptr;
    return m_printSession.m_lastJob == CPrintSession::JobDone ||
           m_printSession.m_lastJob == CPrintSession::JobCancelled;
}

void CWinApp::OnFilePrintSetup() {
    m_printSession.RunPrintSetup(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeWidget() : nullptr);
}

void CWinApp::OnOpenRecentFile(UINT id) {
    if (m_recentFileList == nullptr)
        return;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    // A copy, since opening the file can reorder the list while the path is still needed.
    const QString path = m_recentFileList->GetPath(index);
    if (path.isEmpty())
        return;
    if (OpenDocumentFile(path) == nullptr) {
        // The file-error message has been shown; the entry goes. Find it
        // again by name: the list may have changed meanwhile.
        const int now = static_cast<int>(m_recentFileList->GetPaths().indexOf(path));
        if (now >= 0)
            m_recentFileList->Remove(now);
    }
}

// With three entries, the ids for indexes 0 to 2 are enabled and the fourth, index 3, is disabled.
void CWinApp::OnUpdateRecentFile(CCmdUI* ui) {
    const int index = static_cast<int>(ui->m_nID - ID_FILE_MRU_FILE1);
    ui->Enable(ToBOOL(m_recentFileList != nullptr && index < m_recentFileList->GetCount()));
}

// ---- Desktop integration ----

void CWinApp::PostQuit() {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void CWinApp::EnableShellOpen() {
    m_desktop.EnableShellOpen();
}

void CWinApp::RegisterShellFileTypes(BOOL) {
    m_desktop.Register();
}

void CWinApp::UnregisterShellFileTypes() {
    m_desktop.Unregister();
}

// The base has no icons; a program overrides this to supply them.
QByteArray CWinApp::GetShellIconPng(UINT, int) const {
    return {};
}

BOOL CWinApp::OnDDECommand(const CString& verb, const QStringList& arguments) {
    return m_desktop.CarryOut(verb, arguments);
}

CWinApp* AfxGetApp() {
    return g_app;
}

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    CInputMessageFilter::Install();
    // Asked to end by a signal (a logout, `kill`), the program ends as its
    // Exit command ends it: windows closed, settings written, socket removed.
    // Every event loop ends, a modal one included.
    CTerminationSignals termination;
    // exit(0) follows even if a window refuses to close, so a signal ends the loop where the Exit
    // command might not.
    QObject::connect(&termination, &CTerminationSignals::received, [app] {
        app->OnAppExit();
        QCoreApplication::exit(0);
    });
    // A lost display ends the program here, in order, not in Qt's exit.
    CDisplayLossWatch displayLoss([app] { app->OnDisplayLost(); });
    // A failed start still runs ExitInstance, after the main window is gone, so documents, server
    // and printer are released on this path too.
    if (!app->InitInstance()) {
        if (CWnd* main = app->m_pMainWnd)
            main->DestroyWindow();
        app->ExitInstance();
        return app->m_startupExitCode;
    }
    // A signal handled while starting found no main loop to end yet.
    if (!termination.WasReceived())
        QApplication::exec();
    return app->ExitInstance();
}

int AfxWinMain(int argc, char** argv) {
    const QStringList arguments = CFileName::FromArguments(argc, argv);
    // QApplication keeps a reference to its argument count: it must outlive it.
    int qtArgc = argc > 0 ? 1 : 0;
    // Qt is told of one argument at most, the program name, so it cannot consume options meant for
    // the program: with argc 3, qtArgc is 1 and the arguments go to SetCommandLine. The
    // QApplication is destroyed after AfxWinMain returns, hence after ExitInstance.
    QApplication application(qtArgc, argv);
    if (CWinApp* app = AfxGetApp())
        app->SetCommandLine(arguments);
    return AfxWinMain();
}

} // namespace dravontile
