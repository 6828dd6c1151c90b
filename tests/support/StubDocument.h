#pragma once
// CStubDocument: a document with no data of its own, made by class through a
// document template, for framework tests that need documents but test no
// document behaviour.

#include "framework/docview/Document.h"

namespace dravontile {

class CStubDocument : public CDocument {
public:
    static inline const CRuntimeClass runtimeClass{"CStubDocument", &CDocument::runtimeClass,
                                                   &CreateObjectOf<CStubDocument>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

} // namespace dravontile
