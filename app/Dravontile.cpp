#include "app/Dravontile.h"

#include "app/ChildFrm.h"
#include "app/DravontileDoc.h"
#include "app/MainFrm.h"
#include "form/DravontileView.h"
#include "framework/CCommandLineInfo.h"
#include "framework/MultiDocTemplate.h"
#include "framework/ResourceLookup.h"
#include "res/Resources.h"

#include <QFile>

namespace dravontile {

const CRuntimeClass CDravontileApp::runtimeClass{"CDravontileApp", &CWinApp::runtimeClass, nullptr};

// The application title, also the caption of message boxes.
CDravontileApp::CDravontileApp() : CWinApp("Dravontile") {}

BOOL CDravontileApp::InitInstance() {
    AfxSetStringTable(res::StringTable());
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(4);

    AddDocTemplate(new CMultiDocTemplate(IDR_DRAVONTYPE, QString::fromUtf8(kDocumentTypeString),
                                         &CDravontileDoc::runtimeClass, &CChildFrame::runtimeClass,
                                         &CDravontileView::runtimeClass));

    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        if (mainFrame->GetSafeWidget() != nullptr)
            mainFrame->DestroyWindow();
        else
            delete mainFrame;
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    mainFrame->SetWindowText(m_pszAppName);

    // 9. Files dropped on the main frame open as documents.
    mainFrame->DragAcceptFiles(TRUE);
    // 10. The desktop's open, print and print-to requests reach this program.
    EnableShellOpen();
    // 11. The program and its document type, registered with the desktop.
    RegisterShellFileTypes(TRUE);

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;

    mainFrame->ShowWindow(m_nCmdShow);
    return TRUE;
}

QByteArray CDravontileApp::GetShellIconPng(UINT resourceId, int size) const {
    const char* path = nullptr;
    if (resourceId == IDR_MAINFRAME)
        path = size == 16 ? res::Icon128Png16Path : size == 32 ? res::Icon128Png32Path : nullptr;
    else if (resourceId == IDR_DRAVONTYPE)
        path = size == 16 ? res::Icon129Png16Path : size == 32 ? res::Icon129Png32Path : nullptr;
    if (path == nullptr)
        return {};
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace dravontile
