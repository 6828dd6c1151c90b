/*
 * Runs a document's life between its views and its file: commands arrive through the message map
 * or the template, saving and loading pass through Serialize, and closing tears down the frames.
 * The save commands all funnel into DoSave, which settles a name, has OnSaveDocument write the
 * file and only then adopts the name. Closing can start from the File Close command or from the
 * last view leaving, and both meet in OnCloseDocument. That call may delete the object, so callers
 * must not use the document afterwards.
 */
#include "framework/docview/Document.h"

#include "framework/core/StandardCommands.h"
#include "framework/core/WinThread.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/docview/Archive.h"
#include "framework/docview/DocManager.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/View.h"
#include "framework/platform/DocumentFile.h"
#include "framework/platform/FileName.h"
#include "framework/windows/FrameWnd.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>

#include <algorithm>

namespace dravontile {

const CRuntimeClass CDocument::runtimeClass{"CDocument", &CCmdTarget::runtimeClass, nullptr};
const MessageMapEntry CDocument::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_FILE_CLOSE, Handler<&CDocument::OnFileClose>),
    CommandEntry(CN_COMMAND, ID_FILE_SAVE, Handler<&CDocument::OnFileSave>),
    CommandEntry(CN_COMMAND, ID_FILE_SAVE_AS, Handler<&CDocument::OnFileSaveAs>),
};
const MessageMap CDocument::messageMap{&CCmdTarget::messageMap, messageEntries};

CDocument::~CDocument() {
    // Views can outlive the document, so their back pointers are cleared here; the views
    // themselves are not deleted.
    for (CView* view : m_views)
        view->m_document = nullptr;
    if (m_docTemplate != nullptr)
        m_docTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const CString& title) {
    m_title = title;
    UpdateFrameTitles();
}

void CDocument::SetPathName(const CString& path, BOOL addToRecent) {
    m_pathName = CFileName::Absolute(path);
    // For "/tmp/a.smp" the last slash is at 4, so the title comes from "a.smp"; with no slash, -1
    // + 1 gives 0 and the whole string is used.
    SetTitle(CFileName::ForDisplay(m_pathName.sliced(m_pathName.lastIndexOf(u'/') + 1)));
    if (addToRecent)
        if (CWinThread* app = AfxGetThread())
            app->AddToRecentFileList(m_pathName);
}

CFrameWnd* CDocument::OpenAnotherFrame(CFrameWnd* other) {
    if (m_docTemplate == nullptr)
        return nullptr;
    CFrameWnd* frame = m_docTemplate->CreateNewFrame(this, other);
    if (frame != nullptr)
        m_docTemplate->InitialUpdateFrame(frame, this);
    return frame;
}

void CDocument::AddView(CView* view) {
    // Adding the same view twice must not list it twice.
    if (view->m_document == this)
        return;
    m_views.push_back(view);
    view->m_document = this;
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    view->m_document = nullptr;
    // m_closing stops re-entry: OnCloseDocument destroys views that come back through here, and
    // the last one would otherwise start a second close and delete the document under the first.
    if (m_views.empty() && m_bAutoDelete && !m_closing)
        OnCloseDocument();
}

void CDocument::UpdateFrameTitles() {
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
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
        // Drops a view that is still listed after its window was destroyed, so that every pass
        // shortens the list and the loop ends.
        if (!m_views.empty() && m_views.front() == view)
            RemoveView(view);
    }
    DeleteContents();
    m_closing = false;
    // Must stay last, since no member may be touched after it; the destructor takes the document
    // off its template's list.
    if (m_bAutoDelete)
        delete this;
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnOpenDocument(const CString& path) {
    QFile file;
    CFileException error;
    // Opening comes before DeleteContents, so a file that cannot be opened leaves the present
    // contents alone.
    if (!CDocumentFile::OpenForReading(path, file, &error)) {
        AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE); // while loading
    // An empty file never reaches Serialize; the document stays as DeleteContents left it.
    if (file.size() != 0) {
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
    }
    file.close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& path) {
    QByteArray contents;
    {
        // Serialises into memory first, so the target is not touched until the contents are
        // complete.
        QBuffer buffer(&contents);
        buffer.open(QIODevice::WriteOnly);
        CArchive archive(&buffer, CArchive::store);
        Serialize(archive);
    }
    CFileException error;
    if (!CDocumentFile::WriteWhole(path, contents, &error)) {
        CString message = error.GetErrorMessage();
        if (message.isEmpty())
            message = QStringLiteral("Invalid filename.");
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::DoSave(const CString* path, BOOL replace) {
    CString newName = path != nullptr ? *path : CString();
    if (newName.isEmpty()) {
        newName = m_pathName;
        if (newName.isEmpty()) {
            CString extension;
            if (m_docTemplate != nullptr)
                m_docTemplate->GetDocString(extension, CDocTemplate::filterExt);
            newName = CDocumentFile::ProposedFileName(m_title, extension);
        }
        if (!CDocManager::DoPromptFileName(newName, QStringLiteral("Save As"),
                                           CDocManager::PromptSaveAs, m_docTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // With `replace` FALSE the file is written but path and title stay as they were.
    if (replace)
        SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    if (!CDocumentFile::IsWritableFile(m_pathName))
        return DoSave(nullptr);
    return DoSave(&m_pathName);
}

BOOL CDocument::SaveModified() {
    return TRUE;
}

void CDocument::OnFileClose() {
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

BOOL CDocument::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    // A handled File Close may have deleted this document, so the handled case returns without
    // reading m_docTemplate.
    if (CCmdTarget::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    return m_docTemplate != nullptr && m_docTemplate->OnCmdMsg(id, code, ui, mode);
}

} // namespace dravontile
