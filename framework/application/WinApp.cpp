#include "framework/application/WinApp.h"

#include "framework/core/CmdUI.h"
#include "framework/core/InputMessage.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/DocManager.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/Document.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/platform/DesktopRegistration.h"
#include "framework/platform/FileName.h"
#include "framework/platform/RecentFileList.h"
#include "framework/platform/SettingsStore.h"
#include "framework/platform/ShellLauncher.h"
#include "framework/platform/ShellRequestServer.h"
#include "framework/platform/TerminationSignals.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/Wnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace dravontile {

namespace {
CWinApp* g_app = nullptr;
}

const CRuntimeClass CWinApp::runtimeClass{"CWinApp", &CWinThread::runtimeClass, nullptr};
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

CWinApp::CWinApp() {
    g_app = this;
}

CWinApp::~CWinApp() {
    CloseAllDocuments();
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::ExitInstance() {
    StartDueCacheRefresh(); // a program that ends early still leaves them fresh
    m_shellServer.reset();  // no requests once the program ends
    CloseAllDocuments();
    if (!m_skipSaveSettings)
        SaveStdProfileSettings();
    m_printSession.ReleasePrinter(); // while the QApplication still exists
    return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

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

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    CWnd* main = m_pMainWnd;
    if (main == nullptr || !main->IsKindOf(&CFrameWnd::runtimeClass))
        return FALSE;
    return static_cast<CFrameWnd*>(main)->PreTranslateMessage(msg);
}

void CWinApp::OnAppExit() {
    if (CWnd* main = m_pMainWnd)
        if (QWidget* widget = main->GetSafeWidget())
            widget->close();
}

CString CWinApp::GetAppName() const {
    return AfxLoadString(AFX_IDS_APP_TITLE);
}

void CWinApp::SetRegistryKey(const CString& company) {
    m_settings = std::make_unique<CSettingsStore>(company, GetAppName());
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    m_recentFileList = std::make_unique<CRecentFileList>(static_cast<int>(maxRecentFiles));
    m_printSession.m_previewPages = 0;
    if (m_settings == nullptr)
        return;
    // A missing, unreadable or damaged file reads as empty: never a failed start.
    m_settings->Load();
    m_recentFileList->ReadList(*m_settings);
    m_printSession.m_previewPages =
        m_settings->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_settings == nullptr)
        return;
    if (m_recentFileList != nullptr)
        m_recentFileList->WriteList(*m_settings);
    if (m_printSession.m_previewPages != 0)
        m_settings->WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"),
                                    m_printSession.m_previewPages);
    m_settings->Save();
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

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    dravontile::ParseCommandLine(GetCommandLine(), info);
}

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
        m_startupExitCode = opened && printed ? 0 : 1;
        return FALSE;
    }
    case CCommandLineInfo::FileDDE:
        m_nCmdShow = SW_HIDE;
        // Started for a request of the desktop that never comes (its launcher
        // gave up, or handed it to another program): end, rather than stay
        // hidden for ever.
        if (qApp != nullptr)
            QTimer::singleShot(kShellRequestWaitMs, qApp, [this] {
                if (!m_shellRequestSeen)
                    PostQuit();
            });
        return TRUE;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        if (m_settings != nullptr)
            m_settings->RemoveAll();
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

void CWinApp::OnUpdateRecentFile(CCmdUI* ui) {
    const int index = static_cast<int>(ui->m_nID - ID_FILE_MRU_FILE1);
    ui->Enable(ToBOOL(m_recentFileList != nullptr && index < m_recentFileList->GetCount()));
}

// ---- Desktop integration ----

namespace {

// The executable's file name without its extension: the service name under
// which the desktop reaches a running program.
QString ShellServiceName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// What the desktop files say besides the identity: the title, and the first
// template's document type name and file extension.
CDesktopRegistration::Names DesktopNames(const CWinApp& app) {
    CDesktopRegistration::Names names{app.GetAppName(), {}, {}};
    if (!app.GetDocTemplates().empty()) {
        const CDocTemplate& docTemplate = *app.GetDocTemplates().front();
        docTemplate.GetDocString(names.documentTypeName, CDocTemplate::regFileTypeName);
        docTemplate.GetDocString(names.documentExtension, CDocTemplate::filterExt);
    }
    return names;
}

// The executable's launcher, beside it or on PATH; empty when none.
QString FindShellLauncher() {
    return CShellLauncher::FindExecutable(QCoreApplication::applicationFilePath(),
                                          CShellLauncher::LauncherName(ShellServiceName()));
}

} // namespace

void CWinApp::PostQuit() {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void CWinApp::EnableShellOpen() {
    if (m_shellServer != nullptr)
        return;
    auto server = std::make_unique<CShellRequestServer>();
    if (server->Listen(ShellServiceName()) != CShellRequestServer::ListenResult::Listening) {
        // A program started hidden to wait for the desktop's request, while
        // another one answers them, would wait for ever: the launcher that
        // started it hands its request to the other one, and this one ends.
        CCommandLineInfo info;
        ParseCommandLine(info);
        if (info.m_nShellCommand == CCommandLineInfo::FileDDE)
            PostQuit();
        return;
    }
    server->SetHandler([this](const QString& verb, const QStringList& arguments) {
        return OnDDECommand(verb, arguments) != FALSE;
    });
    m_shellServer = std::move(server);
}

void CWinApp::RegisterShellFileTypes(BOOL) {
    const QString program = QCoreApplication::applicationFilePath();
    const QString launcher = FindShellLauncher();
    if (m_identity.programName == nullptr || program.isEmpty() || launcher.isEmpty())
        return;
    bool refreshDue = false;
    // An installed program leaves the user's data folder to the
    // installation's files, and clears out a per-user registration of its
    // own that they make superfluous or that names a program gone.
    const CDesktopRegistration installation(m_identity, DesktopNames(*this), program, launcher, {});
    if (installation.IsInstalled()) {
        installation.RemoveStaleUserFiles(refreshDue);
    } else {
        const auto* frame = dynamic_cast<const CFrameWnd*>(m_pMainWnd);
        const UINT programIcon = frame != nullptr ? frame->GetResourceId() : 0;
        const UINT documentIcon = m_templates.empty() ? 0 : m_templates.front()->GetResourceId();
        CDesktopRegistration::Icons icons{
            GetShellIconPng(programIcon, 16), GetShellIconPng(programIcon, 32),
            GetShellIconPng(documentIcon, 16), GetShellIconPng(documentIcon, 32)};
        // A document type without an icon of its own shows the program's.
        if (icons.document16.isEmpty() && icons.document32.isEmpty()) {
            icons.document16 = icons.program16;
            icons.document32 = icons.program32;
        }
        // Failure is silent by design.
        if (!CDesktopRegistration(m_identity, DesktopNames(*this), program, launcher, icons)
                 .WriteFiles(refreshDue))
            return;
    }
    // The desktop's caches are nothing the user waits for: their tools would
    // compete with the first drawing of the windows, so they start later
    // (StartDueCacheRefresh), and only when a file changed.
    if (!refreshDue)
        return;
    m_cacheRefreshDue = true;
    if (qApp != nullptr)
        QTimer::singleShot(kCacheRefreshDelayMs, qApp, [this] { StartDueCacheRefresh(); });
}

void CWinApp::StartDueCacheRefresh() {
    if (!m_cacheRefreshDue)
        return;
    m_cacheRefreshDue = false;
    CDesktopRegistration::StartCacheRefresh();
}

void CWinApp::UnregisterShellFileTypes() {
    CDesktopRegistration(m_identity, DesktopNames(*this), QCoreApplication::applicationFilePath(),
                         FindShellLauncher(), {})
        .Unregister();
}

QByteArray CWinApp::GetShellIconPng(UINT, int) const {
    return {};
}

BOOL CWinApp::OnDDECommand(const CString& verb, const QStringList& arguments) {
    m_shellRequestSeen = true;
    if (arguments.isEmpty())
        return FALSE;
    const CString& path = arguments.front();
    if (verb == QLatin1String("open")) {
        if (QWidget* window = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeWidget() : nullptr) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
        return ToBOOL(OpenDocumentFile(path) != nullptr);
    }
    const bool printTo = verb == QLatin1String("printto");
    if (!printTo && verb != QLatin1String("print"))
        return FALSE;
    if (printTo && arguments.size() != 4)
        return FALSE;

    // A program that the desktop started hidden just for this request ends
    // once it is carried out; one the user sees goes on.
    const bool userControl = m_pMainWnd != nullptr && m_pMainWnd->IsWindowVisible();
    std::vector<CDocument*> openBefore;
    for (const auto& docTemplate : m_templates)
        openBefore.insert(openBefore.end(), docTemplate->GetDocuments().begin(),
                          docTemplate->GetDocuments().end());

    CDocument* doc = OpenDocumentFile(path);
    bool printed = false;
    if (doc != nullptr) {
        CCommandLineInfo info;
        info.m_nShellCommand =
            printTo ? CCommandLineInfo::FilePrintTo : CCommandLineInfo::FilePrint;
        info.m_strFileName = path;
        if (printTo) {
            info.m_strPrinterName = arguments.at(1);
            info.m_strDriverName = arguments.at(2);
            info.m_strPortName = arguments.at(3);
        }
        printed = PrintActiveDocument(info);
        // A document opened only to be printed closes again.
        if (std::find(openBefore.begin(), openBefore.end(), doc) == openBefore.end())
            doc->OnCloseDocument();
    }
    if (!userControl)
        PostQuit();
    return ToBOOL(printed);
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
    QObject::connect(&termination, &CTerminationSignals::received, [app] {
        app->OnAppExit();
        QCoreApplication::exit(0);
    });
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
    QApplication application(qtArgc, argv);
    if (CWinApp* app = AfxGetApp())
        app->SetCommandLine(arguments);
    return AfxWinMain();
}

} // namespace dravontile
