/*
 * Keeps the list of views and the views' back pointers in step, and turns the loss of the last
 * view into the end of the document. Closing can start from either side: RemoveView calls
 * OnCloseDocument when the list runs empty, and OnCloseDocument destroys windows whose views call
 * RemoveView. The m_closing flag breaks that circle.
 */
#include "framework/Document.h"

#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"

#include <QPointer>

#include <algorithm>

namespace dravontile {

const CRuntimeClass CDocument::runtimeClass{"CDocument", &CCmdTarget::runtimeClass, nullptr};
const MessageMap CDocument::messageMap{&CCmdTarget::messageMap, {}};

CDocument::~CDocument() {
    // Clears the pointers directly, since RemoveView would erase from the list being walked and
    // could start OnCloseDocument on an object already being destroyed.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const CString& title) {
    m_strTitle = title;
    UpdateFrameTitles();
}

void CDocument::SetPathName(const CString& path) { m_strPathName = path; }

void CDocument::AddView(CView* view) {
    if (view->m_pDocument == this)
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

// With m_bAutoDelete set and no close under way, removing the last view deletes the document
// before this returns, so callers must not touch it afterwards.
void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    view->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete && !m_closing)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender, hint);
}

void CDocument::UpdateFrameTitles() {
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    m_closing = true;
    // Destroying a frame destroys its views, which leave this document.
    while (!m_views.empty()) {
        CView* view = m_views.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr && frame->GetSafeWidget() != nullptr)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // A view still at the front did not leave by itself; without this the loop could go round
        // it for ever.
        if (!m_views.empty() && m_views.front() == view)
            RemoveView(view);
    }
    DeleteContents();
    m_closing = false;
    if (m_bAutoDelete)
        delete this;
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (CCmdTarget::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(id, code, ui, mode);
}

} // namespace dravontile
