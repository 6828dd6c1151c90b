#include "framework/WinApp.h"

#include "framework/CCommandLineInfo.h"
#include "framework/CDocManager.h"
#include "framework/CPrinterDefaults.h"
#include "framework/CRecentFileList.h"
#include "framework/CSettingsStore.h"
#include "framework/CmdUI.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/InputMessage.h"
#include "framework/InputMessageFilter.h"
#include "framework/MessageBox.h"
#include "framework/StandardCommands.h"
#include "framework/Wnd.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace dravontile {

namespace {
CWinApp* g_app = nullptr;
}

const CRuntimeClass CWinApp::runtimeClass{"CWinApp", &CCmdTarget::runtimeClass, nullptr};
const MessageMapEntry CWinApp::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_FILE_NEW, Handler<&CWinApp::OnFileNew>),
    CommandEntry(CN_COMMAND, ID_FILE_OPEN, Handler<&CWinApp::OnFileOpen>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_SETUP, Handler<&CWinApp::OnFilePrintSetup>),
    CommandRangeEntry(CN_COMMAND, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, Handler<&CWinApp::OnOpenRecentFile>),
    CommandRangeEntry(CN_UPDATE_COMMAND_UI, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16,
                      Handler<&CWinApp::OnUpdateRecentFile>),
    CommandEntry(CN_COMMAND, ID_APP_EXIT, Handler<&CWinApp::OnAppExit>),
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
    CloseAllDocuments();
    if (!m_bSkipSaveSettings)
        SaveStdProfileSettings();
    m_pPrinter.reset(); // while the QApplication still exists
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

void CWinApp::SetRegistryKey(const CString& company) {
    m_pSettings = std::make_unique<CSettingsStore>(company, m_pszAppName);
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(static_cast<int>(maxRecentFiles));
    m_nNumPreviewPages = 0;
    if (m_pSettings == nullptr)
        return;
    // A missing, unreadable or damaged file reads as empty: never a failed start.
    m_pSettings->Load();
    m_pRecentFileList->ReadList(*m_pSettings);
    m_nNumPreviewPages = m_pSettings->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pSettings == nullptr)
        return;
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList(*m_pSettings);
    if (m_nNumPreviewPages != 0)
        m_pSettings->WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), m_nNumPreviewPages);
    m_pSettings->Save();
}

void CWinApp::AddToRecentFileList(const CString& path) {
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(path);
}

QStringList CWinApp::GetCommandLine() const {
    if (m_commandLine.has_value())
        return *m_commandLine;
    return QCoreApplication::arguments().mid(1);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const { ::ParseCommandLine(GetCommandLine(), info); }

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing from the command line never shows the main window; the
        // program ends once the print command has run.
        m_nCmdShow = SW_HIDE;
        OpenDocumentFile(info.m_strFileName);
        if (m_pMainWnd != nullptr) {
            m_pCmdInfo = &info;
            m_pMainWnd->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_PRINT_DIRECT, CN_COMMAND));
            m_pCmdInfo = nullptr;
        }
        return FALSE;
    case CCommandLineInfo::FileDDE:
        m_nCmdShow = SW_HIDE;
        return TRUE;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        if (m_pSettings != nullptr)
            m_pSettings->RemoveAll();
        m_bSkipSaveSettings = true;
        if (!info.m_bRunEmbedded)
            AfxMessageBox(QStringLiteral("System registry entries have been removed and the INI file (if any) "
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

void CWinApp::OnFilePrintSetup() {
    QWidget* owner = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeWidget() : nullptr;
    if (!m_bPrinterChosen)
        GetPrinterDeviceDefaults();
    QPageSetupDialog dialog(GetPrinter(), owner);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    if (dialog.exec() == QDialog::Accepted)
        m_bPrinterChosen = true;
}

void CWinApp::OnOpenRecentFile(UINT id) {
    if (m_pRecentFileList == nullptr)
        return;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    const QString path = m_pRecentFileList->GetPath(index);
    if (path.isEmpty())
        return;
    if (OpenDocumentFile(path) == nullptr) {
        // The file-error message has been shown; the entry goes. Find it
        // again by name: the list may have changed meanwhile.
        const int now = static_cast<int>(m_pRecentFileList->GetPaths().indexOf(path));
        if (now >= 0)
            m_pRecentFileList->Remove(now);
    }
}

void CWinApp::OnUpdateRecentFile(CCmdUI* ui) {
    const int index = static_cast<int>(ui->m_nID - ID_FILE_MRU_FILE1);
    ui->Enable(m_pRecentFileList != nullptr && index < m_pRecentFileList->GetCount() ? TRUE : FALSE);
}

QPrinter* CWinApp::GetPrinter() {
    if (m_pPrinter == nullptr)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_pPrinter.get();
}

BOOL CWinApp::GetPrinterDeviceDefaults() {
    if (m_bPrinterChosen)
        return TRUE;
    return CPrinterDefaults::FindPrinter(*GetPrinter(), QString()) ? TRUE : FALSE;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

CString AfxGetAppName() { return g_app != nullptr ? g_app->m_pszAppName : CString(); }

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    CInputMessageFilter::Install();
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
