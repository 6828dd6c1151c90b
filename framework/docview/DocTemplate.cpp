/*
 * Makes documents and frames from class descriptors and keeps the list of documents. AddDocument
 * and RemoveDocument change the list and the document's back pointer together, so the two agree. A
 * document's destructor calls RemoveDocument, and CloseAllDocuments relies on that to empty the
 * list.
 */
#include "framework/docview/DocTemplate.h"

#include "framework/core/WinThread.h"
#include "framework/docview/Document.h"
#include "framework/docview/View.h"
#include "framework/windows/CreateContext.h"
#include "framework/windows/FrameWnd.h"

#include <QStringList>

#include <algorithm>

namespace dravontile {

const CRuntimeClass CDocTemplate::runtimeClass{"CDocTemplate", &CCmdTarget::runtimeClass, nullptr};

CDocTemplate::CDocTemplate(UINT resourceId, const CString& docString, const CRuntimeClass* docClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_docString(docString), m_pDocClass(docClass),
      m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() {
    // This must happen while `m_documents` still exists, since each deleted document calls back
    // into RemoveDocument.
    CloseAllDocuments();
}

BOOL CDocTemplate::GetDocString(CString& value, DocStringIndex index) const {
    const QStringList fields = m_docString.split(QLatin1Char('\n'));
    // With the string "Main\nSample\n\nSample Files (*.smp)\n.smp", index 4 gives ".smp". Index 2
    // is present but empty and index 5 is missing; both give an empty value and FALSE.
    if (index < 0 || index >= fields.size()) {
        value.clear();
        return FALSE;
    }
    value = fields[index];
    return !value.isEmpty();
}

CDocument* CDocTemplate::CreateNewDocument() {
    auto* doc = CreateObjectOfKind<CDocument>(m_pDocClass);
    if (doc == nullptr)
        return nullptr;
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
    auto* frame = CreateObjectOfKind<CFrameWnd>(m_pFrameClass);
    if (frame == nullptr)
        return nullptr;
    // The context is a local object, so what it carries can be read through it only during the
    // LoadFrame call.
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CWnd* parent = AfxGetMainWnd();
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, parent, &context)) {
        frame->DestroyOrDelete();
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::AddDocument(CDocument* doc) {
    doc->m_docTemplate = this;
    m_documents.push_back(doc);
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
    m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), doc), m_documents.end());
    doc->m_docTemplate = nullptr;
}

void CDocTemplate::CloseAllDocuments() {
    // The list shrinks inside the loop, so the last entry is fetched afresh each time instead of
    // iterating. Auto-delete is forced on because a document that outlived OnCloseDocument would
    // stay listed and the loop would not end.
    while (!m_documents.empty()) {
        CDocument* doc = m_documents.back();
        doc->m_bAutoDelete = true;
        doc->OnCloseDocument(); // deletes doc, which leaves m_documents
    }
}

} // namespace dravontile
