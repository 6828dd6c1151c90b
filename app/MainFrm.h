#pragma once
// CMainFrame: the main window with the document-window area. Menus, bars
// and the splash window are added to it by the application shell.

#include "framework/MDIFrameWnd.h"

namespace dravontile {

class CMainFrame : public CMDIFrameWnd {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};

} // namespace dravontile
