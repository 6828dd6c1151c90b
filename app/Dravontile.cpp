#include "app/Dravontile.h"

#include "app/ChildFrm.h"
#include "app/DravontileDoc.h"
#include "app/MainFrm.h"
#include "form/DravontileView.h"
#include "framework/MultiDocTemplate.h"

namespace dravontile {

const CRuntimeClass CDravontileApp::runtimeClass{"CDravontileApp", &CWinApp::runtimeClass, nullptr};

// The application title, also the caption of message boxes.
CDravontileApp::CDravontileApp() : CWinApp("Dravontile") {}

BOOL CDravontileApp::InitInstance() {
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

    if (CreateNewDocument() == nullptr)
        return FALSE;

    mainFrame->ShowWindow(m_nCmdShow);
    return TRUE;
}

} // namespace dravontile
