#pragma once
// CDocument: the document half of the document/view pair.
//
// Ownership: the document template owns its documents. A document keeps a
// list of its views (not owned: views belong to their frames' widgets); when
// the last view goes, an auto-deleting document closes itself, leaves its
// template and is deleted.
//
// Command route: the document's own map, then its template. The map answers
// File Close, Save and Save As for the active document.
//
// Files: a document's file is written whole through its Serialize (storing)
// and CDocumentFile::WriteWhole, so a failed or interrupted save never
// damages the file that was there. Opening never reads more than Serialize
// asks for. Failures are reported with the framework's file-error messages
// (CFileException) in a message box, and the document keeps its name.

#include "framework/core/CmdTarget.h"
#include "framework/core/WinTypes.h"

#include <vector>

namespace dravontile {

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CDocument() = default;
    ~CDocument() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    const CString& GetTitle() const { return m_title; }
    virtual void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_pathName; }
    // Makes `path` (taken as absolute) the document's file and its file name
    // the title; with `addToRecent` the path also goes to the top of the
    // application's recent-file list.
    virtual void SetPathName(const CString& path, BOOL addToRecent = TRUE);
    BOOL IsModified() const { return ToBOOL(m_modified); }
    void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified != FALSE; }
    CDocTemplate* GetDocTemplate() const { return m_docTemplate; }

    // Window > New Window: another frame on this document, made by its
    // template like `other` and given its initial update; nullptr when the
    // document has no template or the frame cannot be made. The frames ask
    // the document, so that no window class knows the templates.
    CFrameWnd* OpenAnotherFrame(CFrameWnd* other);

    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    void RemoveView(CView* view);

    // Prepares a new, untitled document: clears the contents and the path.
    // FALSE refuses the new document.
    virtual BOOL OnNewDocument();
    // Closes every window of the document and deletes it (when auto-deleting).
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& archive);

    // Reads the document from `path` (opened for reading, nothing read unless
    // Serialize asks). FALSE, after the file-error message, when the file
    // cannot be opened.
    virtual BOOL OnOpenDocument(const CString& path);
    // Writes the document to `path`, whole or not at all. FALSE, after the
    // file-error message, when it cannot be written; the file that was there
    // is then unchanged, and a new file is not left behind.
    virtual BOOL OnSaveDocument(const CString& path);
    // Saves under `path`, or, with nullptr, under a name asked for with the
    // "Save As" dialog (proposing the current file, or the title cut to a
    // file name). On success the document takes the new name; on failure
    // or cancel it keeps the old one. Returns whether it was saved.
    BOOL DoSave(const CString* path, BOOL replace = TRUE);
    // Save: to the document's file, through Save As when it has none or the
    // file is read-only or missing.
    BOOL DoFileSave();
    // Whether the document may close; asks to save only a modified document,
    // which this program's documents never are.
    virtual BOOL SaveModified();

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                  CmdDispatch mode = CmdDispatch::Call) override;

    bool m_bAutoDelete = true;

private:
    friend class CDocTemplate;
    void UpdateFrameTitles();

    CString m_title;
    CString m_pathName;
    bool m_modified = false;
    CDocTemplate* m_docTemplate = nullptr;
    std::vector<CView*> m_views;
    bool m_closing = false;
};

} // namespace dravontile
