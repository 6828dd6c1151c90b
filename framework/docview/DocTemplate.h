#pragma once
// CDocTemplate: binds a document class, a frame class and a view class under
// one resource number, creates documents with their frames and views by
// class descriptor, and owns the documents it created.
//
// The document-type string holds seven fields separated by '\n' (window
// title, document name, file-new name, filter name, filter extension,
// registry file type id, registry file type name); GetDocString reads them.
// New documents are titled with the document name and a counter that
// belongs to the template, starts at 1 and never goes back.

#include "framework/core/CmdTarget.h"

#include <vector>

namespace dravontile {

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;

    enum DocStringIndex {
        windowTitle = 0,
        docName = 1,
        fileNewName = 2,
        filterName = 3,
        filterExt = 4,
        regFileTypeId = 5,
        regFileTypeName = 6,
    };

    CDocTemplate(UINT resourceId, const CString& docString, const CRuntimeClass* docClass,
                 const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    // Closes and deletes every document still open.
    ~CDocTemplate() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    UINT GetResourceId() const { return m_nIDResource; }
    BOOL GetDocString(CString& value, DocStringIndex index) const;
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }

    virtual CDocument* CreateNewDocument();
    // A new frame for `doc`, with its view, as a child of the application's
    // main window; nullptr on failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc) = 0;
    // pathName nullptr: a new untitled document. Returns the document or
    // nullptr when it could not be made (nothing is left behind then).
    virtual CDocument* OpenDocumentFile(const CString* pathName, BOOL makeVisible = TRUE) = 0;

    void AddDocument(CDocument* doc);
    void RemoveDocument(CDocument* doc);
    void CloseAllDocuments();

protected:
    UINT m_nIDResource;
    CString m_docString;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_documents;
};

} // namespace dravontile
