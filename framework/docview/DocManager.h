#pragma once
// CDocManager: the file side of the document manager: the "Open" and
// "Save As" dialogs, and finding or opening the document of a file.
//
// The dialogs are Qt's own widget dialogs (CFileDialog, never the desktop's
// native ones),
// so that they look and behave the same everywhere and can be driven by
// keyboard and assistive tools like every other window of the program.

#include "framework/core/WinTypes.h"

#include <memory>
#include <vector>

namespace dravontile {

class CDocTemplate;
class CDocument;

class CDocManager {
public:
    enum PromptKind { PromptOpen, PromptSaveAs };

    // Asks for a file name with a modal dialog titled `title`, owned by the
    // main window. The filters are the template's (document-type field 3,
    // e.g. "Sample Files (*.smp)") and "All Files (*.*)", which shows every
    // file, with or without a dot. Open wants an existing file. Save As
    // starts from `fileName` (a bare name is proposed in the current folder),
    // adds the template's extension to a name typed without one, wants an
    // existing folder and asks before replacing an existing file. On OK
    // `fileName` becomes the chosen absolute path and TRUE is returned.
    static BOOL DoPromptFileName(CString& fileName, const CString& title, PromptKind kind,
                                 CDocTemplate* docTemplate);

    // The open document whose file is `path` (compared as the file system
    // does: the same file under two spellings is one file), or nullptr.
    static CDocument* FindOpenDocument(const std::vector<std::unique_ptr<CDocTemplate>>& templates,
                                       const CString& path);

    // Opens `path`: an open document of that file is brought to the front
    // and returned; otherwise the first template opens it in a new window.
    // nullptr when it could not be opened (the template has reported why).
    static CDocument* OpenDocumentFile(const std::vector<std::unique_ptr<CDocTemplate>>& templates,
                                       const CString& path);
};

} // namespace dravontile
