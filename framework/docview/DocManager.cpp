/*
 * Prompts for file names and matches paths to open documents. DoPromptFileName sets up one dialog
 * for either opening or saving and turns the choice into an absolute path. OpenDocumentFile asks
 * FindOpenDocument first, so that a file already open is shown again rather than loaded twice, and
 * goes to a template only when there is no match. Nothing is remembered between calls; the
 * templates come in as arguments.
 */
#include "framework/docview/DocManager.h"

#include "framework/core/WinThread.h"
#include "framework/dialogs/FileDialog.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/Document.h"
#include "framework/docview/View.h"
#include "framework/platform/FileName.h"
#include "framework/platform/RecentFileList.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/Wnd.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace dravontile {

namespace {

// This is both the text in the filter list and the key that the filterSelected handler compares
// with, so both uses must share one string.
const QString kAllFilesFilter = QStringLiteral("All Files (*.*)");

} // namespace

BOOL CDocManager::DoPromptFileName(CString& fileName, const CString& title, PromptKind kind,
                                   CDocTemplate* docTemplate) {
    CWnd* main = AfxGetMainWnd();
    CFileDialog dialog(main != nullptr ? main->GetSafeWidget() : nullptr, title);
    // Without this option, choosing a symbolic link would return the path of its target.
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setWindowModality(Qt::ApplicationModal);

    QStringList filters;
    CString filterName;
    CString extension; // with its dot, e.g. ".smp"
    if (docTemplate != nullptr) {
        docTemplate->GetDocString(filterName, CDocTemplate::filterName);
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
    }
    if (!filterName.isEmpty())
        filters << filterName;
    filters << kAllFilesFilter;
    dialog.setNameFilters(filters);
    // "*.*" would show only names with a dot; "All Files" means every file.
    auto* model = dialog.findChild<QFileSystemModel*>();
    // The model is an inner part of Qt's widget dialog, found only by its type, hence the null
    // test in the handler.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [model](const QString& filter) {
                         if (model != nullptr && filter == kAllFilesFilter)
                             model->setNameFilters({QStringLiteral("*")});
                     });

    if (kind == PromptOpen) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(QDir::currentPath());
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // ".smp" becomes the suffix "smp", so a typed "report" comes back as "report.smp". An
        // extension that is empty or lacks its dot sets no suffix.
        if (extension.startsWith(QLatin1Char('.')))
            dialog.setDefaultSuffix(extension.mid(1));
        const QFileInfo proposed(fileName);
        // "/data/report.smp" starts the dialog in /data with report.smp filled in; a bare
        // "report.smp" starts it in the current folder.
        dialog.setDirectory(!fileName.isEmpty() && proposed.isAbsolute() ? proposed.absolutePath()
                                                                         : QDir::currentPath());
        if (!fileName.isEmpty())
            dialog.selectFile(proposed.fileName());
    }
    // The list holds at least the All Files entry, so front() is valid; it is the template's
    // filter when there is one.
    dialog.selectNameFilter(filters.front());

    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return FALSE;
    // `fileName` is written only here, so a cancelled dialog leaves the caller's string as it was.
    // FromDialog is needed because the dialog's text for a file can differ from its real name.
    fileName = CFileName::FromDialog(CFileName::Absolute(chosen.front()));
    return TRUE;
}

CDocument*
CDocManager::FindOpenDocument(const std::vector<std::unique_ptr<CDocTemplate>>& templates,
                              const CString& path) {
    // Both sides are normalised before they are compared. Untitled documents have an empty path
    // and are skipped, so they cannot match.
    const QString wanted = CRecentFileList::NormalizePath(path);
    for (const auto& docTemplate : templates)
        for (CDocument* doc : docTemplate->GetDocuments())
            if (!doc->GetPathName().isEmpty() &&
                CRecentFileList::NormalizePath(doc->GetPathName()) == wanted)
                return doc;
    return nullptr;
}

CDocument*
CDocManager::OpenDocumentFile(const std::vector<std::unique_ptr<CDocTemplate>>& templates,
                              const CString& path) {
    if (templates.empty())
        return nullptr;
    if (CDocument* open = FindOpenDocument(templates, path)) {
        // Only the first parent frame found is activated, even if the document has several. A
        // document without one is still returned, so it is not opened again.
        for (CView* view : open->GetViews()) {
            if (CFrameWnd* frame = view->GetParentFrame()) {
                frame->ActivateFrame();
                break;
            }
        }
        return open;
    }
    const CString absolute = CFileName::Absolute(path);
    return templates.front()->OpenDocumentFile(&absolute);
}

} // namespace dravontile
