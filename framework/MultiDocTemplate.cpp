#include "framework/MultiDocTemplate.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"

namespace dravontile {

const CRuntimeClass CMultiDocTemplate::runtimeClass{"CMultiDocTemplate", &CDocTemplate::runtimeClass, nullptr};

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc) {
    CString name;
    if (!GetDocString(name, docName))
        name = QStringLiteral("Untitled");
    ++m_nUntitledCount;
    doc->SetTitle(name + QString::number(m_nUntitledCount));
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const CString* pathName, BOOL makeVisible) {
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr)
        return nullptr;
    // The document must not close itself while its first frame is built.
    const bool autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = false;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (frame == nullptr) {
        delete doc;
        return nullptr;
    }
    if (pathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow(); // the view goes and the document closes itself
            return nullptr;
        }
    } else {
        // Opening files comes with the file commands; a named file is not
        // read here, so the request fails and nothing is left behind.
        frame->DestroyWindow();
        return nullptr;
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}

} // namespace dravontile
