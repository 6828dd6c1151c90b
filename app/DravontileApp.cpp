#include "app/DravontileApp.h"

#include "app/AboutBox.h"
#include "app/ChildFrame.h"
#include "app/DravontileDoc.h"
#include "app/FirstFrameTask.h"
#include "app/MainFrame.h"
#include "app/SplashWindow.h"
#include "form/DravontileView.h"
#include "framework/core/InputMessage.h"
#include "framework/core/StandardCommands.h"
#include "framework/dialogs/DialogUnitsCache.h"
#include "framework/docview/MultiDocTemplate.h"
#include "framework/platform/CommandLineInfo.h"
#include "framework/printing/PrintServiceLoader.h"
#include "framework/resources/ResourceLookup.h"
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
    // Printing loads its module on first use: a start that prints nothing
    // never loads Qt's print support.
    CPrintServiceLoader::SetModule(QStringLiteral(DRAVONTILE_PRINT_MODULE));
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
    // The icons' images one size a file: the same pixels as the icon files,
    // read by Qt's own PNG reader rather than its ICO plug-in, at a third of
    // the cost.
    AfxRegisterIcon(res::IDR_MAINFRAME, {QString::fromLatin1(res::Icon128Png32Path),
                                         QString::fromLatin1(res::Icon128Png16Path)});
    AfxRegisterIcon(res::IDR_DRAVONTYPE, {QString::fromLatin1(res::Icon129Png32Path),
                                          QString::fromLatin1(res::Icon129Png16Path)});
    AfxRegisterDialog(res::IDD_ABOUTBOX, &res::AboutDialog100());
}

BOOL CDravontileApp::InitInstance() {
    RegisterResources();
    if (qApp != nullptr)
        QApplication::setWindowIcon(AfxLoadIcon(res::IDR_MAINFRAME));

    // Start-up order: whether the splash picture may show is known before the
    // main frame is made, because the frame shows it as it is created; the
    // settings are read before any document opens, since opening one adds to
    // the recent files;
    // the main frame exists before the command line opens its documents in
    // it; and the frame is shown last, with caption, menu and bars set for
    // the document the command line left active. The desktop registration
    // is nothing the first frame needs: it follows that frame.

    // The splash picture shows unless the desktop started the program to
    // serve a document ("-Embedding", "-Automation").
    {
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        CSplashWindow::EnableSplash(ToBOOL(cmdInfo.m_bShowSplash));
    }

    // Settings: the four recent files and the preview's page count.
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(4);

    // The one document type: a CDravontileDoc shown by a CDravontileView in
    // a CChildFrame.
    AddDocTemplate(new CMultiDocTemplate(res::IDR_DRAVONTYPE, AfxLoadString(res::IDR_DRAVONTYPE),
                                         &CDravontileDoc::runtimeClass, &CChildFrame::runtimeClass,
                                         &CDravontileView::runtimeClass));

    // The main frame, with its bars and the splash picture; when it cannot
    // be made the start ends here.
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(res::IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                              nullptr)) {
        mainFrame->DestroyOrDelete();
        return FALSE;
    }
    m_pMainWnd = mainFrame;

    // Files dropped on the main frame open as documents.
    mainFrame->DragAcceptFiles(TRUE);
    // The desktop's open, print and print-to requests reach this program.
    EnableShellOpen();

    // The command line: by default one new document. A print request, a
    // removal of the registration or a file that cannot be opened ends the
    // start here; all but the removal register the program first, as every
    // start does.
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) {
        if (commandLine.m_nShellCommand != CCommandLineInfo::AppUnregister)
            RegisterShellFileTypes(TRUE);
        return FALSE;
    }

    // Caption, menu and bars as they stand, then the window; the program
    // and its document type are registered with the desktop once the
    // window's first frame is out (or when the program ends sooner).
    mainFrame->OnIdleUpdateCmdUI();
    mainFrame->FitToForm();
    mainFrame->ShowWindow(m_nCmdShow);
    // Should the form's font measure otherwise than an earlier start
    // recorded, the form is laid out again (by its view) and the frame
    // fitted to it anew.
    QObject::connect(&CDialogUnitsCache::Instance(), &CDialogUnitsCache::unitsChanged,
                     mainFrame->GetSafeWidget(), [mainFrame] { mainFrame->FitToForm(); });
    CFirstFrameTask::Schedule(mainFrame->GetSafeWidget(), [this] {
        // The form was laid out in the units an earlier start measured for
        // its font; they are measured now, and the record kept for the next
        // start.
        CDialogUnitsCache::Instance().ConfirmRemembered();
        if (AfxGetApp() == this)
            RegisterShellFileTypes(TRUE);
    });
    // A damaged settings file set aside is told where it holds nothing up.
    if (const QString notice = GetSettingsNotice(); !notice.isEmpty())
        mainFrame->GetStatusBar().SetMessageText(notice);
    return TRUE;
}

int CDravontileApp::ExitInstance() {
    CFirstFrameTask::RunPending();
    return CWinApp::ExitInstance();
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
