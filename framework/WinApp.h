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

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

class CCommandLineInfo;
class CShellRequestServer;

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

    // Opens `path` as a document; nullptr when it cannot be opened. (The
    // documents-on-disk code gives this its full behaviour.)
    virtual CDocument* OpenDocumentFile(const CString& path);
    // The record being carried out while a print command runs; printing
    // reads the printer names of "print to" from it. nullptr otherwise.
    const CCommandLineInfo* m_pCmdInfo = nullptr;

    // ---- Desktop integration ----
    //
    // EnableShellOpen: from now on this program answers the desktop's file
    // requests (open, print, printto; see CShellRequestServer) under the
    // service name of its executable's file name without extension, topic
    // "system", and carries each out through OnDDECommand. When another
    // instance already answers there, this one answers nothing.
    void EnableShellOpen();
    // Registers the program and its document type with the desktop for this
    // user (CDesktopRegistration): the desktop entry's commands run the
    // launcher "<executable>-open" found beside the executable, else on PATH;
    // the icons are GetShellIconPng's. Runs at every start; a folder that
    // cannot be written, or no launcher, skips the rest silently.
    void RegisterShellFileTypes(BOOL compat = FALSE);
    // Carries out one request of the desktop, `arguments` as the request
    // carried them (absolute file path first):
    //   "open"    shows the main window (restored if minimised), brings it to
    //             the front and opens the file;
    //   "print"   opens the file, prints it on the default printer (command
    //             ID_FILE_PRINT_DIRECT) and closes it again unless it was
    //             open before; a program started hidden only for this ends;
    //   "printto" as "print", on the printer, driver and port named next.
    // FALSE when the verb is unknown or the file could not be opened.
    virtual BOOL OnDDECommand(const CString& verb, const QStringList& arguments);

protected:
    // Removes what RegisterShellFileTypes wrote (the unregister switches).
    virtual void UnregisterShellFileTypes();
    // PNG data of icon `resourceId` (128 the program's, 129 the document
    // type's) at `size` x `size` pixels; empty leaves that icon out.
    virtual QByteArray GetShellIconPng(UINT resourceId, int size) const;

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CShellRequestServer> m_pShellServer;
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
