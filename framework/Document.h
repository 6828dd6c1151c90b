#pragma once
// CDocument: the document half of the document/view pair.
//
// Ownership: the document template owns its documents. A document keeps a
// list of its views (not owned: views belong to their frames' widgets); when
// the last view goes, an auto-deleting document closes itself, leaves its
// template and is deleted.
//
// Command route: the document's own map, then its template.

#include "framework/CmdTarget.h"
#include "framework/WinTypes.h"

#include <vector>

namespace dravontile {

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    CDocument() = default;
    ~CDocument() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const CString& path);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    // Calls OnUpdate on every view but `sender`.
    void UpdateAllViews(CView* sender, LPARAM hint = 0);

    // Prepares a new, untitled document: clears the contents and the path.
    // FALSE refuses the new document.
    virtual BOOL OnNewDocument();
    // Closes every window of the document and deletes it (when auto-deleting).
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& archive);

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr, CmdDispatch mode = CmdDispatch::Call) override;

    bool m_bAutoDelete = true;

private:
    friend class CDocTemplate;
    void UpdateFrameTitles();

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    bool m_closing = false;
};

} // namespace dravontile
