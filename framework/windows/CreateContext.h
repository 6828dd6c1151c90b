#pragma once
// What a frame needs to build its view while it is created by a template.

namespace dravontile {

struct CRuntimeClass;
class CDocument;
class CDocTemplate;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

} // namespace dravontile
