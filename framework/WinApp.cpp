#include "framework/WinApp.h"

#include "framework/DocTemplate.h"
#include "framework/StandardCommands.h"
#include "framework/Wnd.h"

#include <QApplication>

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
