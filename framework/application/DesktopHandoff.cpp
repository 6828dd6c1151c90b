#include "framework/application/DesktopHandoff.h"

#include "framework/application/WinApp.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/Document.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/platform/ShellLauncher.h"
#include "framework/platform/ShellRequestServer.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/Wnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace dravontile {

namespace {

// The executable's file name without its extension: the service name under
// which the desktop reaches a running program.
QString ShellServiceName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The executable's launcher, beside it or on PATH; empty when none.
QString FindShellLauncher() {
    return CShellLauncher::FindExecutable(QCoreApplication::applicationFilePath(),
                                          CShellLauncher::LauncherName(ShellServiceName()));
}

} // namespace

CDesktopHandoff::CDesktopHandoff(CWinApp& app) : m_app(app) {}

CDesktopHandoff::~CDesktopHandoff() = default;

CDesktopRegistration::Names CDesktopHandoff::DesktopNames() const {
    CDesktopRegistration::Names names{m_app.GetAppName(), {}, {}};
    if (!m_app.GetDocTemplates().empty()) {
        const CDocTemplate& docTemplate = *m_app.GetDocTemplates().front();
        docTemplate.GetDocString(names.documentTypeName, CDocTemplate::regFileTypeName);
        docTemplate.GetDocString(names.documentExtension, CDocTemplate::filterExt);
    }
    return names;
}

void CDesktopHandoff::EnableShellOpen() {
    if (m_server != nullptr)
        return;
    auto server = std::make_unique<CShellRequestServer>();
    if (server->Listen(ShellServiceName()) != CShellRequestServer::ListenResult::Listening) {
        // A program started hidden to wait for the desktop's request, while
        // another one answers them, would wait for ever: the launcher that
        // started it hands its request to the other one, and this one ends.
        CCommandLineInfo info;
        m_app.ParseCommandLine(info);
        if (info.m_nShellCommand == CCommandLineInfo::FileDDE)
            m_app.PostQuit();
        return;
    }
    server->SetHandler([this](const QString& verb, const QStringList& arguments) {
        return m_app.OnDDECommand(verb, arguments) != FALSE;
    });
    m_server = std::move(server);
}

void CDesktopHandoff::StopServing() {
    m_server.reset();
}

CDesktopRegistration::Icons CDesktopHandoff::ShellIcons() const {
    const auto* frame = dynamic_cast<const CFrameWnd*>(m_app.m_pMainWnd);
    const UINT programIcon = frame != nullptr ? frame->GetResourceId() : 0;
    const auto& templates = m_app.GetDocTemplates();
    const UINT documentIcon = templates.empty() ? 0 : templates.front()->GetResourceId();
    CDesktopRegistration::Icons icons{
        m_app.GetShellIconPng(programIcon, 16), m_app.GetShellIconPng(programIcon, 32),
        m_app.GetShellIconPng(documentIcon, 16), m_app.GetShellIconPng(documentIcon, 32)};
    if (icons.document16.isEmpty() && icons.document32.isEmpty()) {
        icons.document16 = icons.program16;
        icons.document32 = icons.program32;
    }
    return icons;
}

void CDesktopHandoff::Register() {
    const QString program = QCoreApplication::applicationFilePath();
    const QString launcher = FindShellLauncher();
    if (m_app.m_identity.programName == nullptr || program.isEmpty() || launcher.isEmpty())
        return;
    bool refreshDue = false;
    // An installed program leaves the user's data folder to the
    // installation's files, and clears out a per-user registration of its
    // own that they make superfluous or that names a program gone.
    const CDesktopRegistration installation(m_app.m_identity, DesktopNames(), program, launcher,
                                            {});
    if (installation.IsInstalled()) {
        installation.RemoveStaleUserFiles(refreshDue);
    } else if (!CDesktopRegistration(m_app.m_identity, DesktopNames(), program, launcher,
                                     ShellIcons())
                    .WriteFiles(refreshDue)) {
        return; // failure is silent by design
    }
    // The desktop's caches are nothing the user waits for: their tools would
    // compete with the first drawing of the windows, so they start later
    // (StartDueCacheRefresh), and only when a file changed.
    if (!refreshDue)
        return;
    m_cacheRefreshDue = true;
    if (qApp != nullptr)
        QTimer::singleShot(CWinApp::kCacheRefreshDelayMs, qApp, [this] { StartDueCacheRefresh(); });
}

void CDesktopHandoff::StartDueCacheRefresh() {
    if (!m_cacheRefreshDue)
        return;
    m_cacheRefreshDue = false;
    CDesktopRegistration::StartCacheRefresh();
}

void CDesktopHandoff::Unregister() {
    CDesktopRegistration(m_app.m_identity, DesktopNames(), QCoreApplication::applicationFilePath(),
                         FindShellLauncher(), {})
        .Unregister();
}

int CDesktopHandoff::ShellRequestWaitMs() {
    return CShellLauncher::MillisecondsFromEnvironment("AFX_SHELL_REQUEST_WAIT_MS",
                                                       CWinApp::kShellRequestWaitMs);
}

void CDesktopHandoff::AwaitRequest() {
    // Precise: a coarse timer of two seconds or more may fire up to 5 % early.
    if (qApp != nullptr)
        QTimer::singleShot(ShellRequestWaitMs(), Qt::PreciseTimer, qApp, [this] {
            if (!m_requestSeen)
                m_app.PostQuit();
        });
}

BOOL CDesktopHandoff::CarryOut(const CString& verb, const QStringList& arguments) {
    m_requestSeen = true;
    if (arguments.isEmpty())
        return FALSE;
    if (verb == QLatin1String("open"))
        return Open(arguments.front());
    const bool printTo = verb == QLatin1String("printto");
    if (!printTo && verb != QLatin1String("print"))
        return FALSE;
    if (printTo && arguments.size() != 4)
        return FALSE;
    return Print(arguments, printTo);
}

BOOL CDesktopHandoff::Open(const CString& path) {
    CWnd* main = m_app.m_pMainWnd;
    if (QWidget* window = main != nullptr ? main->GetSafeWidget() : nullptr) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    return ToBOOL(m_app.OpenDocumentFile(path) != nullptr);
}

BOOL CDesktopHandoff::Print(const QStringList& arguments, bool printTo) {
    const CString& path = arguments.front();
    // A program that the desktop started hidden just for this request ends
    // once it is carried out; one the user sees goes on.
    const bool userControl = m_app.m_pMainWnd != nullptr && m_app.m_pMainWnd->IsWindowVisible();
    std::vector<CDocument*> openBefore;
    for (const auto& docTemplate : m_app.GetDocTemplates())
        openBefore.insert(openBefore.end(), docTemplate->GetDocuments().begin(),
                          docTemplate->GetDocuments().end());

    CDocument* doc = m_app.OpenDocumentFile(path);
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
        printed = m_app.PrintActiveDocument(info);
        // A document opened only to be printed closes again.
        if (std::find(openBefore.begin(), openBefore.end(), doc) == openBefore.end())
            doc->OnCloseDocument();
    }
    if (!userControl)
        m_app.PostQuit();
    return ToBOOL(printed);
}

} // namespace dravontile
