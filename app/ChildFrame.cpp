/*
 * Each override here forwards unchanged to CMDIChildWnd, so the frame behaves as its base does.
 */
#include "app/ChildFrame.h"

namespace dravontile {

// The creator function lets code holding just this record, such as a document template, make the
// frame.
const CRuntimeClass CChildFrame::runtimeClass{"CChildFrame", &CMDIChildWnd::runtimeClass,
                                              &CreateObjectOf<CChildFrame>};

void CChildFrame::AssertValid() const {
    CMDIChildWnd::AssertValid();
}

void CChildFrame::Dump(std::ostream& out) const {
    CMDIChildWnd::Dump(out);
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CMDIChildWnd::PreCreateWindow(cs);
}

} // namespace dravontile
