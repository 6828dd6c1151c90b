#pragma once
// CStubChildFrame: a document window with the framework's behaviour only,
// made by class through a document template.

#include "framework/windows/MDIChildWnd.h"

namespace dravontile {

class CStubChildFrame : public CMDIChildWnd {
public:
    static inline const CRuntimeClass runtimeClass{"CStubChildFrame", &CMDIChildWnd::runtimeClass,
                                                   &CreateObjectOf<CStubChildFrame>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

} // namespace dravontile
