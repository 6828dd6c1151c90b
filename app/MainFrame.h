#pragma once
// CMainFrame: the main window: menu bar, dockable toolbar, status bar and
// the area of the document windows. Its creation builds the toolbar
// (resource 128) and the status bar (message pane, CAP, NUM, SCRL), lets the
// toolbar dock on every side, and shows the splash window. A toolbar or
// status bar that cannot be made writes a diagnostic line to the debug
// output and makes the frame's creation fail.

#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/StatusBar.h"
#include "framework/windows/ToolBar.h"

namespace dravontile {

class CMainFrame : public CMDIFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CMainFrame();

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Before the first show: grows the frame from its default size so that
    // the active document window shows its form's whole width, and as much
    // of its height as the screen's work area allows, the document window
    // growing with it. Leaves the default size when the whole width does not
    // fit the work area, and on window systems that tell no work area
    // (Wayland). Never moves the frame: its place is the window manager's.
    void FitToForm();
    // The frame's idle work; a frame shown before it had any document window
    // (a start for the desktop's request, /dde) is fitted once its first
    // one is active, as a plain start fits it before it shows.
    void OnIdleUpdateCmdUI() override;

    CStatusBar& GetStatusBar() { return m_statusBar; }
    CToolBar& GetToolBar() { return m_toolBar; }

    // The bitmap of the toolbar's buttons (the program's toolbar bitmap 128).
    QString m_toolBarBitmapPath;

protected:
    int OnCreate(LPCREATESTRUCT cs);

    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    bool m_fitted = false; // FitToForm has had a document window to fit
};

} // namespace dravontile
