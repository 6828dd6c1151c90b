/*
 * Registers the application object in its constructor for the free functions to find, and gives
 * the virtual methods their do-nothing defaults.
 */
#include "framework/core/WinThread.h"

namespace dravontile {

namespace {
// Constant-initialized before any constructor runs, so a global application object's registration
// is not overwritten.
CWinThread* g_thread = nullptr;
}

const CRuntimeClass CWinThread::runtimeClass{"CWinThread", &CCmdTarget::runtimeClass, nullptr};

CWinThread::CWinThread() {
    g_thread = this;
}

CWinThread::~CWinThread() {
    // An object whose place a later one took leaves the newer registration alone.
    if (g_thread == this)
        g_thread = nullptr;
}

BOOL CWinThread::PreTranslateMessage(MSG*) {
    return FALSE;
}

CDocument* CWinThread::OpenDocumentFile(const CString&) {
    return nullptr;
}

void CWinThread::AddToRecentFileList(const CString&) {}

CRecentFileList* CWinThread::GetRecentFileList() const {
    return nullptr;
}

CWinThread* AfxGetThread() {
    return g_thread;
}

CWnd* AfxGetMainWnd() {
    return g_thread != nullptr ? g_thread->m_pMainWnd : nullptr;
}

} // namespace dravontile
