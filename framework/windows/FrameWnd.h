#pragma once
// CFrameWnd: a frame window that holds a view (or, for the main frame, the
// document windows) and takes part in command routing.
//
// Creation: LoadFrame(resource number, style, parent, context) runs
// PreCreateWindow, makes the widget (CreateFrameWidget), sends WM_CREATE
// through the message map (a handler returning -1 fails the creation) and
// then OnCreateClient, which makes the context's view. The frame object
// deletes itself when its widget is destroyed.
//
// Command route (OnCmdMsg): the active view (and through it its document and
// template), the frame's own map, then — for a frame with no parent frame —
// the application.

#include "framework/windows/Wnd.h"

#include <QPointer>
#include <QSize>

#include <vector>

namespace dravontile {

class CControlBar;
class CDocument;
class CView;
struct CCreateContext;
struct MSG;

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    CFrameWnd() = default;
    ~CFrameWnd() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    virtual BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context);

    // The size, decorations left out, that a new top-level frame opens at
    // when nothing asks for another: three quarters of the primary screen's
    // work area each way, so that the whole frame with its title bar and
    // borders fits inside the work area. Its place is left to the window
    // system, as a desktop places a new main window. An empty size when
    // there is no screen.
    static QSize DefaultTopLevelSize();
    // Makes the context's view inside this frame.
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    CView* CreateView(CCreateContext* context);

    CView* GetActiveView() const { return m_pViewActive; }
    virtual CDocument* GetActiveDocument() const;
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // Sends OnInitialUpdate to the views, then shows and activates the frame.
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void ActivateFrame(int showCommand = -1);
    // Sets the caption from the active document (FWS_ADDTOTITLE frames).
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                  CmdDispatch mode = CmdDispatch::Call) override;
    void PostNcDestroy() override;

    // Input about to be dispatched (see CWinApp::PreTranslateMessage): key
    // presses for this frame's window run through the accelerator table of
    // the frame's resource number, except in print preview mode; F10 alone
    // opens the menu bar's first menu. TRUE consumes the input.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // Print preview mode (CPreviewView): while it is on, the frame shows no
    // menu bar and none of its toolbars, and its accelerators are off, so
    // that only the preview's own commands work. Turning it off brings back
    // the menu bar and the toolbars that were showing.
    virtual void OnSetPreviewMode(BOOL preview);
    BOOL IsInPreviewMode() const { return ToBOOL(m_previewMode); }

    // Control bars. EnableDocking gives the sides (CBRS_ALIGN_*) on which
    // this frame takes docked bars; DockControlBar puts a bar on the first
    // side both allow, where its own style places it when possible.
    void EnableDocking(DWORD dockStyle);
    void DockControlBar(CControlBar* bar);
    // The bar whose identifier is `id`, or nullptr.
    CControlBar* GetControlBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show);
    // View menu toggles of the bars (command = bar identifier): shows or
    // hides the bar; the item is checked while the bar is visible. Frames
    // with bars bind them in their maps (a document window, which has no
    // bars, must not answer these commands for its main frame).
    void OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(CCmdUI* ui);
    // Idle time: brings the bars' command states up to date.
    virtual void OnIdleUpdateCmdUI();

    // The size in pixels of the area the frame gives its view, valid also
    // while the frame is hidden and not yet laid out.
    virtual QSize GetClientSize() const;

    // Brings the frame to the front and opens each file as a document of its
    // own (CWinApp::OpenDocumentFile), once the drop itself is over.
    void OnDropFiles(const QStringList& paths) override;

    UINT GetResourceId() const { return m_nIDHelp; }

protected:
    // Makes the frame's widget under `parent` (nullptr for a top-level frame).
    virtual QWidget* CreateFrameWidget(CWnd* parent);
    // Places the view's widget in the frame's widget.
    virtual void SetViewWidget(QWidget* viewWidget);

    CView* m_pViewActive = nullptr;
    UINT m_nIDHelp = 0;
    DWORD m_style = 0;
    DWORD m_dwDockStyle = 0; // sides that take docked bars (CBRS_ALIGN_*)
    bool m_previewMode = false;
    std::vector<QPointer<QWidget>> m_hiddenForPreview; // bars to show again

private:
    friend class CView;
};

} // namespace dravontile
