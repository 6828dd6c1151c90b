#include "framework/WinApp.h"

#include "framework/CCommandLineInfo.h"
#include "framework/CDesktopRegistration.h"
#include "framework/CShellRequestServer.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/StandardCommands.h"
#include "framework/Wnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace dravontile {

namespace {
CWinApp* g_app = nullptr;
}

const CRuntimeClass CWinApp::runtimeClass{"CWinApp", &CCmdTarget::runtimeClass, nullptr};
const MessageMapEntry CWinApp::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_FILE_NEW, Handler<&CWinApp::OnFileNew>),
};
const MessageMap CWinApp::messageMap{&CCmdTarget::messageMap, messageEntries};

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName != nullptr ? QString::fromUtf8(appName) : QString()) {
    g_app = this;
}

CWinApp::~CWinApp() {
    CloseAllDocuments();
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::ExitInstance() {
    m_pShellServer.reset(); // no requests once the program ends
    CloseAllDocuments();
    return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) { m_templates.emplace_back(docTemplate); }

void CWinApp::CloseAllDocuments() {
    while (!m_templates.empty())
        m_templates.pop_back();
}

void CWinApp::OnFileNew() { CreateNewDocument(); }

CDocument* CWinApp::CreateNewDocument() {
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(const CString& path) {
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(&path);
}

// ---- Desktop integration ----

namespace {

// The executable's file name without its extension: the service name under
// which the desktop reaches a running program.
QString ShellServiceName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// "<executable>-open" beside the executable, else on PATH; empty when none.
QString FindShellLauncher() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.completeBaseName() + QLatin1String("-open");
    const QFileInfo beside(program.absolutePath() + QLatin1Char('/') + name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

// Ends the event loop once control is back in it.
void QuitSoon() {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

void CWinApp::EnableShellOpen() {
    if (m_pShellServer != nullptr)
        return;
    auto server = std::make_unique<CShellRequestServer>();
    if (server->Listen(ShellServiceName()) != CShellRequestServer::ListenResult::Listening) {
        // A program started hidden to wait for the desktop's request, while
        // another one answers them, would wait for ever: the launcher that
        // started it hands its request to the other one, and this one ends.
        CCommandLineInfo info;
        ::ParseCommandLine(QCoreApplication::arguments().mid(1), info);
        if (info.m_nShellCommand == CCommandLineInfo::FileDDE)
            QuitSoon();
        return;
    }
    QObject::connect(server.get(), &CShellRequestServer::commandReceived, server.get(),
                     [this](const QString& verb, const QStringList& arguments) { OnDDECommand(verb, arguments); });
    m_pShellServer = std::move(server);
}

void CWinApp::RegisterShellFileTypes(BOOL) {
    const QString program = QCoreApplication::applicationFilePath();
    const QString launcher = FindShellLauncher();
    if (program.isEmpty() || launcher.isEmpty())
        return;
    const auto* frame = dynamic_cast<const CFrameWnd*>(m_pMainWnd);
    const UINT programIcon = frame != nullptr ? frame->GetResourceId() : 0;
    const UINT documentIcon = m_templates.empty() ? 0 : m_templates.front()->GetResourceId();
    CDesktopRegistration::Icons icons{GetShellIconPng(programIcon, 16), GetShellIconPng(programIcon, 32),
                                      GetShellIconPng(documentIcon, 16), GetShellIconPng(documentIcon, 32)};
    // A document type without an icon of its own shows the program's.
    if (icons.document16.isEmpty() && icons.document32.isEmpty()) {
        icons.document16 = icons.program16;
        icons.document32 = icons.program32;
    }
    CDesktopRegistration(program, launcher, icons).Register(); // failure is silent by design
}

void CWinApp::UnregisterShellFileTypes() {
    CDesktopRegistration(QCoreApplication::applicationFilePath(), FindShellLauncher(), {}).Unregister();
}

QByteArray CWinApp::GetShellIconPng(UINT, int) const { return {}; }

BOOL CWinApp::OnDDECommand(const CString& verb, const QStringList& arguments) {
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
        return OpenDocumentFile(path) != nullptr ? TRUE : FALSE;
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
        openBefore.insert(openBefore.end(), docTemplate->GetDocuments().begin(), docTemplate->GetDocuments().end());

    CDocument* doc = OpenDocumentFile(path);
    if (doc != nullptr && m_pMainWnd != nullptr) {
        CCommandLineInfo info;
        info.m_nShellCommand = printTo ? CCommandLineInfo::FilePrintTo : CCommandLineInfo::FilePrint;
        info.m_strFileName = path;
        if (printTo) {
            info.m_strPrinterName = arguments.at(1);
            info.m_strDriverName = arguments.at(2);
            info.m_strPortName = arguments.at(3);
        }
        m_pCmdInfo = &info;
        m_pMainWnd->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_PRINT_DIRECT, CN_COMMAND));
        m_pCmdInfo = nullptr;
        // A document opened only to be printed closes again.
        if (std::find(openBefore.begin(), openBefore.end(), doc) == openBefore.end())
            doc->OnCloseDocument();
    }
    if (!userControl)
        QuitSoon();
    return doc != nullptr ? TRUE : FALSE;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

CString AfxGetAppName() { return g_app != nullptr ? g_app->m_pszAppName : CString(); }

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (!app->InitInstance()) {
        if (CWnd* main = app->m_pMainWnd)
            main->DestroyWindow();
        app->ExitInstance();
        return 1;
    }
    QApplication::exec();
    return app->ExitInstance();
}

} // namespace dravontile
