/*
 * Forwards the main window's checks and set-up to CMDIFrameWnd.
 */
#include "app/MainFrm.h"

namespace dravontile {

const CRuntimeClass CMainFrame::runtimeClass{"CMainFrame", &CMDIFrameWnd::runtimeClass, nullptr};

void CMainFrame::AssertValid() const { CMDIFrameWnd::AssertValid(); }

void CMainFrame::Dump(std::ostream& out) const { CMDIFrameWnd::Dump(out); }

// Any nonzero base result becomes TRUE; zero stays FALSE.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CMDIFrameWnd::PreCreateWindow(cs) ? TRUE : FALSE; }

} // namespace dravontile
