#pragma once
// CMDIChildWnd: a document window: a QMdiSubWindow in the main frame's
// document area, holding one view. Closing it (Qt::WA_DeleteOnClose)
// destroys the view, and with its last view the document.
//
// The initial size fills the document area; the view may then shrink it
// (CScrollView::ResizeParentToFit). Command route: the view (and its
// document and template), then this frame's map.

#include "framework/windows/FrameWnd.h"

class QMdiSubWindow;

namespace dravontile {

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    QMdiSubWindow* SubWindow() const;
    void MDIActivate();

    // Shows the window and makes it the active document window.
    void ActivateFrame(int showCommand = -1) override;
    // The window has become the active document window: its view hears of
    // it (OnActivateView). Not while the main frame shows a print preview,
    // which keeps the keyboard.
    void OnMDIActivate();
    // Caption: the document's title, followed by ":" and the window's number
    // (1, 2, ... in the order the windows were opened) while the document
    // has more than one window.
    void OnUpdateFrameTitle(BOOL addToTitle) override;

    // The sub-window's inside, below its title bar.
    QSize GetClientSize() const override;
    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                  CmdDispatch mode = CmdDispatch::Call) override;

protected:
    // `parent` must be the CMDIFrameWnd whose area takes the window.
    QWidget* CreateFrameWidget(CWnd* parent) override;
    void SetViewWidget(QWidget* viewWidget) override;

private:
    CMDIFrameWnd* m_mdiFrame = nullptr;
};

} // namespace dravontile
