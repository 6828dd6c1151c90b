#include "framework/docview/MultiDocTemplate.h"

#include "framework/docview/Document.h"
#include "framework/windows/FrameWnd.h"

namespace dravontile {

const CRuntimeClass CMultiDocTemplate::runtimeClass{"CMultiDocTemplate",
                                                    &CDocTemplate::runtimeClass, nullptr};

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
        // The new window stays hidden until the file is open; a file that
        // cannot be opened takes the window and the document with it. The
        // counter of new-document titles is not touched.
        if (!doc->OnOpenDocument(*pathName)) {
            frame->DestroyWindow();
            return nullptr;
        }
        doc->SetPathName(*pathName);
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}

} // namespace dravontile
