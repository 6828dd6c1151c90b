#pragma once
// CMultiDocTemplate: a template for a multiple-document window: every
// document gets its own child frame holding one view.

#include "framework/docview/DocTemplate.h"

namespace dravontile {

class CMultiDocTemplate : public CDocTemplate {
public:
    static const CRuntimeClass runtimeClass;

    using CDocTemplate::CDocTemplate;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "<document name><n>" with n = 1, 2, ... counted by this template.
    void SetDefaultTitle(CDocument* doc) override;
    CDocument* OpenDocumentFile(const CString* pathName, BOOL makeVisible = TRUE) override;

private:
    UINT m_nUntitledCount = 0; // titles issued so far; never decreases
};

} // namespace dravontile
