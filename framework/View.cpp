/*
 * Ties a window to its document from creation to self-deletion. Create attaches the widget and
 * joins the document; PostNcDestroy deletes the view, whose destructor leaves the document, which
 * may then close and delete itself. Commands the view does not handle go on to the document.
 */
#include "framework/View.h"

#include "framework/CreateContext.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"

namespace dravontile {

const CRuntimeClass CView::runtimeClass{"CView", &CWnd::runtimeClass, nullptr};
const MessageMap CView::messageMap{&CWnd::messageMap, {}};

CView::~CView() {
    // Null when the document went first, as its destructor clears this pointer.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(QWidget* parent, CCreateContext* context) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return FALSE;
    QWidget* widget = CreateViewWidget(parent);
    if (widget == nullptr)
        return FALSE;
    Attach(widget, true);
    // Joining comes before WM_CREATE, so its handlers can already use GetDocument.
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 ? FALSE : TRUE;
}

QWidget* CView::CreateViewWidget(QWidget* parent) { return new QWidget(parent); }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0); }

void CView::OnUpdate(CView*, LPARAM) {
    if (QWidget* widget = GetSafeWidget())
        widget->update();
}

BOOL CView::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (CCmdTarget::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, code, ui, mode);
}

void CView::PostNcDestroy() { delete this; }

} // namespace dravontile
