#pragma once
// CStubView: a view that draws nothing, made by class through a document
// template.

#include "framework/docview/View.h"

namespace dravontile {

class CStubView : public CView {
public:
    static inline const CRuntimeClass runtimeClass{"CStubView", &CView::runtimeClass,
                                                   &CreateObjectOf<CStubView>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

} // namespace dravontile
