#pragma once
// CWinThread: the application object as the folders below the application
// see it. CWinApp (framework/application/) derives from it; what a window,
// a document or the input filter needs of the application reaches it
// through this base, so that none of them includes the application folder.
//
// Exactly one exists at a time (the application object); AfxGetThread()
// finds it. Its constructor touches no Qt, so it may be a global object.
//
// What it holds: the main window (m_pMainWnd: the main frame clears it when
// it is deleted), the last stop of the command route (OnCmdMsg of its
// message map, which the main frame calls), the hook that sees input before
// it is dispatched (PreTranslateMessage), and the documents-on-disk
// services that frames and documents call: opening a dropped file and the
// recent-file list. The base answers each with "nothing": no document, no
// list.

#include "framework/core/CmdTarget.h"

namespace dravontile {

class CDocument;
class CRecentFileList;
class CWnd;
struct MSG;

class CWinThread : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;

    CWinThread();
    ~CWinThread() override;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Sees every key and mouse-button press of the program before it is
    // dispatched (CInputMessageFilter); TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // Opens `path` as a document (see CWinApp::OpenDocumentFile); nullptr
    // when it cannot be opened.
    virtual CDocument* OpenDocumentFile(const CString& path);
    // Puts `path` at the top of the recent-file list (if there is one).
    virtual void AddToRecentFileList(const CString& path);
    // The recent-file list behind the File menu's numbered items; nullptr
    // while there is none. Owned by the application.
    virtual CRecentFileList* GetRecentFileList() const;

    // The main window (not owned: it deletes itself with its widget and then
    // clears this).
    CWnd* m_pMainWnd = nullptr;
};

// The one application object, or nullptr when none exists.
CWinThread* AfxGetThread();
// The main window's widget (for owning message boxes), or nullptr.
CWnd* AfxGetMainWnd();

} // namespace dravontile
