#pragma once
// CDesktopHandoff: the part of CWinApp that deals with the desktop: its
// registration with the desktop (RegisterShellFileTypes and the cache
// refresh after it), the socket on which the desktop hands over its
// requests (EnableShellOpen), the requests themselves (OnDDECommand) and the
// wait of a program started for one (/dde). CWinApp's "Desktop integration"
// states the contracts; CWinApp forwards to this class, which reaches the
// application's documents, windows and overridable parts through it.
//
// Ownership: a member of its CWinApp, which outlives it; it owns the request
// server.

#include "framework/core/WinTypes.h"
#include "framework/platform/DesktopRegistration.h"

#include <QStringList>

#include <memory>

namespace dravontile {

class CShellRequestServer;
class CWinApp;

class CDesktopHandoff {
public:
    explicit CDesktopHandoff(CWinApp& app);
    ~CDesktopHandoff();
    CDesktopHandoff(const CDesktopHandoff&) = delete;
    CDesktopHandoff& operator=(const CDesktopHandoff&) = delete;

    void EnableShellOpen();
    // No requests from now on (the program ends).
    void StopServing();
    void Register();
    void Unregister();
    // Starts the desktop's cache tools if Register() left them due.
    void StartDueCacheRefresh();
    // Ends the program (CWinApp::PostQuit) when no request has come
    // ShellRequestWaitMs() from now.
    void AwaitRequest();
    BOOL CarryOut(const CString& verb, const QStringList& arguments);

    // CWinApp::kShellRequestWaitMs, or the environment variable
    // AFX_SHELL_REQUEST_WAIT_MS when that holds a positive whole number of
    // milliseconds.
    static int ShellRequestWaitMs();

private:
    // What the desktop files say besides the identity: the title, and the
    // first template's document type name and file extension.
    CDesktopRegistration::Names DesktopNames() const;
    // The program's and the document type's icons; a document type without
    // an icon of its own shows the program's.
    CDesktopRegistration::Icons ShellIcons() const;
    // Brings the main window, restored, to the front and opens `path`.
    BOOL Open(const CString& path);
    // "print" (printTo false) or "printto" of the file arguments.front().
    BOOL Print(const QStringList& arguments, bool printTo);

    CWinApp& m_app;
    std::unique_ptr<CShellRequestServer> m_server;
    bool m_cacheRefreshDue = false;
    // Set by the first request of the desktop (CarryOut).
    bool m_requestSeen = false;
};

} // namespace dravontile
