#pragma once
// CMDIFrameWnd: the main frame of a multiple-document program: a
// QMainWindow whose central widget is a QMdiArea holding the document
// windows (CMDIChildWnd).
//
// Command route: the active document window (its view, document, template
// and the child frame's map), then this frame's map, then the application.

#include "framework/windows/FrameWnd.h"

#include <QMetaObject>

#include <memory>

class QMdiArea;
class QMdiSubWindow;

namespace dravontile {

class CFrameMenu;
class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    QMdiArea* GetMdiArea() const;
    CMDIChildWnd* MDIGetActive() const;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() const override;

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                  CmdDispatch mode = CmdDispatch::Call) override;

    // WM_CREATE: makes the document-window area. Derived frames that handle
    // WM_CREATE call this first.
    int OnCreate(LPCREATESTRUCT cs);

    // Switches the menu bar, at idle time: the menu of this frame's resource
    // number while no document window exists, the active document window's
    // menu (its frame's resource number) while one does.
    void OnUpdateFrameMenu();
    // A document window of resource `resourceId` is being made in this
    // frame and will be the active one: while the bar has no menu yet, it
    // gets that window's menu now, before the window takes its size from
    // the area that the bar leaves.
    void OnChildCreating(UINT resourceId);
    // Caption: the frame's title (string of its resource number, else the
    // application's title); while a document window is active and not
    // maximised, " - " and its document's title; while it is maximised,
    // " - [" and the document window's caption "]".
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    // Idle time: bars, menu bar, captions of the frame and its document windows.
    void OnIdleUpdateCmdUI() override;
    // Accelerators, then the document-window keys: Ctrl+F4 closes the
    // active document window, Ctrl+F6 and Ctrl+Shift+F6 move to the next and
    // previous one; Ctrl+Tab and Ctrl+Shift+Tab, which Qt's document area
    // would take, do nothing. None of them in print preview mode, which
    // leaves the keys to the preview.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Window menu. Cascade and Tile arrange the shown document windows
    // that are not minimised (a maximised one is restored first):
    //   Cascade  staggers them by a caption height, the active one in front,
    //            all as large as the area less the stagger of the pile;
    //   Tile     horizontally: one above the other across the full width,
    //            in columns of such rows past three windows, leaving the
    //            row of minimised windows free
    // (the rectangles: CWindowArrangement).
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnUpdateMDIWindowCmd(CCmdUI* ui);

protected:
    // A QMainWindow at the default size of a top-level frame, placed by
    // the window system.
    QWidget* CreateFrameWidget(CWnd* parent) override;

private:
    // Menu bar, idle updates and document-window system menus, once the
    // document-window area exists.
    void AttachShell(QMdiArea* area);
    void PrepareSystemMenu(QMdiSubWindow* window);

    std::unique_ptr<CFrameMenu> m_menu;
    QMetaObject::Connection m_idleConnection;
    bool m_inIdle = false;
};

} // namespace dravontile
