#pragma once
// CWinApp: the application object and its document manager.
//
// Exactly one exists; the program defines it as a global object (its
// constructor touches no Qt), so it is constructed before main(). AfxWinMain,
// called from main() once the QApplication exists, runs InitInstance, the
// message loop (QApplication::exec) and ExitInstance.
//
// Ownership: the application owns its document templates (AddDocTemplate)
// and deletes them, closing their documents, in ExitInstance or its
// destructor. m_pMainWnd is the main frame; it deletes itself with its
// widget and then clears m_pMainWnd.
//
// Command map: ID_FILE_NEW -> OnFileNew. The application is the last stop
// of the command route.

#include "framework/CmdTarget.h"

#include <memory>
#include <vector>

namespace dravontile {

class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    // `appName` is the application's title (message box captions, main
    // frame caption); nullptr leaves it to be set before InitInstance.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();

    void AddDocTemplate(CDocTemplate* docTemplate); // takes ownership
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    // Deletes every template, closing all documents.
    void CloseAllDocuments();

    // File New: a new document through the (first) template.
    void OnFileNew();
    // The new document, or nullptr when none could be made.
    CDocument* CreateNewDocument();

    CString m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

// The one application object, or nullptr when none exists.
CWinApp* AfxGetApp();
// The main window's widget (for owning message boxes), or nullptr.
CWnd* AfxGetMainWnd();
// The application's title; empty when there is no application object.
CString AfxGetAppName();
// Runs the application object: InitInstance, the event loop, ExitInstance.
// Needs a QApplication. Returns the process exit code.
int AfxWinMain();

} // namespace dravontile
