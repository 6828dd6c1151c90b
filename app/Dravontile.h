#pragma once
// CDravontileApp: the application object. Start-up registers the one
// document template (129: CDravontileDoc, CChildFrame, CDravontileView),
// creates the main frame and one new document, and shows the main frame.

#include "framework/WinApp.h"

namespace dravontile {

// The document-type string of template 129.
inline constexpr const char* kDocumentTypeString =
    "\nDravon\nDravon\nDravon Files (*.dvn)\n.dvn\nDravontile.Document\nDravon Document";
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_DRAVONTYPE = 129;

class CDravontileApp : public CWinApp {
public:
    static const CRuntimeClass runtimeClass;

    CDravontileApp();

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    BOOL InitInstance() override;

protected:
    // Icons 128 and 129 at 16 and 32 pixels, for the desktop's menus and
    // file managers.
    QByteArray GetShellIconPng(UINT resourceId, int size) const override;
};

} // namespace dravontile
