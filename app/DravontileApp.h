#pragma once
// CDravontileApp: the application object. Start-up reads the command line
// (whether the splash window may show), registers the one document template
// (129: CDravontileDoc, CChildFrame, CDravontileView), creates the main
// frame (toolbar, status bar, splash window), carries out the command line
// (by default one new document, "Dravon1") and shows the main frame; the
// desktop registration follows the main frame's first frame.
// Every key and mouse-button press passes the splash window's filter first.

#include "framework/application/WinApp.h"

namespace dravontile {

class CDravontileApp : public CWinApp {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CDravontileApp();

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    BOOL InitInstance() override;
    // Registers the program with the desktop first if its start ended
    // before the main window's first frame.
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The program's resources, made known to the framework (idempotent).
    static void RegisterResources();

protected:
    // Command 57664: the About box, modal.
    void ShowAboutBox();

    // Icons 128 and 129 at 16 and 32 pixels, for the desktop's menus and
    // file managers.
    QByteArray GetShellIconPng(UINT resourceId, int size) const override;
};

} // namespace dravontile
