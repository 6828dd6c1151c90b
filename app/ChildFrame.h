#pragma once
// CChildFrame: the document window that holds one form view.

#include "framework/windows/MDIChildWnd.h"

namespace dravontile {

class CChildFrame : public CMDIChildWnd {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};

} // namespace dravontile
