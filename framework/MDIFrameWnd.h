#pragma once
// CMDIFrameWnd: the main frame of a multiple-document program: a
// QMainWindow whose central widget is a QMdiArea holding the document
// windows (CMDIChildWnd).
//
// Command route: the active document window (its view, document, template
// and the child frame's map), then this frame's map, then the application.

#include "framework/FrameWnd.h"

class QMdiArea;

namespace dravontile {

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    QMdiArea* GetMdiArea() const;
    CMDIChildWnd* MDIGetActive() const;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() const override;

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr, CmdDispatch mode = CmdDispatch::Call) override;

    // WM_CREATE: makes the document-window area. Derived frames that handle
    // WM_CREATE call this first.
    int OnCreate(LPCREATESTRUCT cs);

protected:
    // A QMainWindow sized to the screen's available area, as a top-level
    // frame opens by default.
    QWidget* CreateFrameWidget(CWnd* parent) override;
};

} // namespace dravontile
