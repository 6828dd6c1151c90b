#pragma once
// CView: the window that shows a document inside a frame.
//
// A view is made by its frame (OnCreateClient) from the class descriptor in
// the creation context; Create() builds its widget as a child of the frame's
// widget and adds it to the document. The view deletes itself when its widget
// is destroyed, and leaves its document then; the document closes itself when
// its last view goes.
//
// Command route: the view's own map, then its document.

#include "framework/Wnd.h"

namespace dravontile {

class CDocument;
struct CCreateContext;

class CView : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    CView() = default;
    ~CView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    // Builds the view's widget under `parent` (owned by it) and joins the
    // context's document. FALSE when the widget cannot be made.
    BOOL Create(QWidget* parent, CCreateContext* context);

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint);

    BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr, CmdDispatch mode = CmdDispatch::Call) override;
    void PostNcDestroy() override;

protected:
    // Makes the view's widget; the base makes a plain QWidget.
    virtual QWidget* CreateViewWidget(QWidget* parent);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

} // namespace dravontile
