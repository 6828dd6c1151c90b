#include "app/Dravontile.h"

#include "app/AboutBox.h"
#include "app/ChildFrm.h"
#include "app/DravontileDoc.h"
#include "app/MainFrm.h"
#include "app/Splash.h"
#include "form/DravontileView.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/core/InputMessage.h"
#include "framework/docview/MultiDocTemplate.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/core/StandardCommands.h"
#include "res/AboutDialog.h"
#include "res/ProgramIdentity.h"
#include "res/Resources.h"

#include <QApplication>
#include <QFile>

namespace dravontile {

const CRuntimeClass CDravontileApp::runtimeClass{"CDravontileApp", &CWinApp::runtimeClass, nullptr};
const MessageMapEntry CDravontileApp::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_APP_ABOUT, Handler<&CDravontileApp::ShowAboutBox>),
};
const MessageMap CDravontileApp::messageMap{&CWinApp::messageMap, messageEntries};

// The title is the string table's (57344); the desktop names come from res.
CDravontileApp::CDravontileApp() {
    m_identity = res::kProgramIdentity;
}

void CDravontileApp::AssertValid() const {
    CWinApp::AssertValid();
}

void CDravontileApp::Dump(std::ostream& out) const {
    CWinApp::Dump(out);
}

void CDravontileApp::RegisterResources() {
    AfxSetStringTable(res::StringTable());
    AfxRegisterMenu(res::IDR_MAINFRAME, res::Menu128());
    AfxRegisterMenu(res::IDR_DRAVONTYPE, res::Menu129());
    AfxRegisterAccelerators(res::IDR_MAINFRAME, res::Accelerators128());
    AfxRegisterIcon(res::IDR_MAINFRAME, QString::fromLatin1(res::Icon128Path));
    AfxRegisterIcon(res::IDR_DRAVONTYPE, QString::fromLatin1(res::Icon129Path));
    AfxRegisterDialog(res::IDD_ABOUTBOX, &res::AboutDialog100());
}

BOOL CDravontileApp::InitInstance() {
    RegisterResources();
    if (qApp != nullptr)
        QApplication::setWindowIcon(AfxLoadIcon(res::IDR_MAINFRAME));

    // 1. Whether the splash window may show ("Embedding" and "Automation" say no).
    {
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        CSplashWindow::EnableSplash(cmdInfo.m_bShowSplash ? TRUE : FALSE);
    }
    // 2. AfxEnableControlContainer and 3. Enable3dControlsStatic have no
    // meaning here: no dialog hosts embedded controls, and Qt draws the
    // controls' edges itself.

    // 4. and 5. Settings: the recent-file list and "PreviewPages".
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(4);

    // 6. The document template.
    AddDocTemplate(new CMultiDocTemplate(res::IDR_DRAVONTYPE, AfxLoadString(res::IDR_DRAVONTYPE),
                                         &CDravontileDoc::runtimeClass, &CChildFrame::runtimeClass,
                                         &CDravontileView::runtimeClass));

    // 7. The main frame, with its bars and the splash window.
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(res::IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                              nullptr)) {
        mainFrame->DestroyOrDelete();
        return FALSE;
    }
    // 8.
    m_pMainWnd = mainFrame;

    // 9. Files dropped on the main frame open as documents.
    mainFrame->DragAcceptFiles(TRUE);
    // 10. The desktop's open, print and print-to requests reach this program.
    EnableShellOpen();
    // 11. The program and its document type, registered with the desktop.
    RegisterShellFileTypes(TRUE);

    // 12. The command line: by default one new document.
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;

    // 13. Caption, menu and bars as they stand, then the window.
    mainFrame->OnIdleUpdateCmdUI();
    mainFrame->FitToForm();
    mainFrame->ShowWindow(m_nCmdShow);
    return TRUE;
}

BOOL CDravontileApp::PreTranslateMessage(MSG* msg) {
    if (CSplashWindow::FilterSplashMessage(msg))
        return TRUE;
    return CWinApp::PreTranslateMessage(msg);
}

void CDravontileApp::ShowAboutBox() {
    CAboutBox aboutBox;
    aboutBox.DoModal();
}

QByteArray CDravontileApp::GetShellIconPng(UINT resourceId, int size) const {
    const char* path = nullptr;
    if (resourceId == res::IDR_MAINFRAME)
        path = size == 16 ? res::Icon128Png16Path : size == 32 ? res::Icon128Png32Path : nullptr;
    else if (resourceId == res::IDR_DRAVONTYPE)
        path = size == 16 ? res::Icon129Png16Path : size == 32 ? res::Icon129Png32Path : nullptr;
    if (path == nullptr)
        return {};
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace dravontile
