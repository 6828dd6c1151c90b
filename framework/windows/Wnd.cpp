/*
 * Links a CWnd and a QWidget in both directions: m_widget points to the widget, and a property on
 * the widget holds the CWnd's address for FromWidget. Attach makes the link and Detach undoes it;
 * when the widget dies first, its destroyed signal leads to PostNcDestroy. SendMessage passes
 * commands to OnCommand and looks other messages up in the message map.
 */
#include "framework/windows/Wnd.h"

#include "framework/windows/DropFilesFilter.h"
#include "framework/windows/FrameWnd.h"

#include <QVariant>

namespace dravontile {

namespace {
constexpr const char* kWndProperty = "afxCWnd";
}

const CRuntimeClass CWnd::runtimeClass{"CWnd", &CCmdTarget::runtimeClass, nullptr};
const MessageMapEntry CWnd::messageEntries[] = {
    MessageEntry(WM_CREATE, Handler<&CWnd::OnCreate>),
};
const MessageMap CWnd::messageMap{&CCmdTarget::messageMap, messageEntries};

CWnd::~CWnd() {
    // Detach cuts the destroyed connection first, so deleting the widget here does not call back
    // into an object that is being destroyed.
    QWidget* widget = Detach();
    if (widget != nullptr && m_owning)
        delete widget;
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
    if (widget == nullptr)
        return nullptr;
    return reinterpret_cast<CWnd*>(widget->property(kWndProperty).value<quintptr>());
}

void CWnd::Attach(QWidget* widget, bool owning) {
    // An earlier widget is released, not deleted. The new one must not be null.
    Detach();
    m_widget = widget;
    m_owning = owning;
    widget->setProperty(kWndProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    m_destroyedConnection =
        QObject::connect(widget, &QObject::destroyed, [this] { OnWidgetDestroyed(); });
}

QWidget* CWnd::Detach() {
    QWidget* widget = m_widget;
    QObject::disconnect(m_destroyedConnection);
    if (widget != nullptr)
        widget->setProperty(kWndProperty, QVariant());
    // m_owning is left as it is, since the destructor reads it after this call.
    m_widget = nullptr;
    return widget;
}

void CWnd::OnWidgetDestroyed() {
    QObject::disconnect(m_destroyedConnection);
    // The pointer is cleared before PostNcDestroy, which may delete this object: the destructor
    // then finds no widget to delete a second time. Nothing may touch the members after that call.
    m_widget = nullptr;
    PostNcDestroy();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    QWidget* widget = m_widget;
    if (widget == nullptr)
        return FALSE;
    delete widget; // PostNcDestroy runs from the destroyed signal
    return TRUE;
}

void CWnd::DestroyOrDelete() {
    // FALSE means there was no widget. After TRUE this object may already be gone, so nothing
    // follows.
    if (!DestroyWindow())
        delete this;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    const MessageMapEntry* entry = FindMessageEntry(message);
    if (entry == nullptr)
        return 0;
    MessageCall call;
    call.wParam = wParam;
    call.lParam = lParam;
    return entry->handler(*this, call);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    UINT code = NotifyCodeOf(wParam);
    if (code == 0xFFFFu)
        code = CN_UPDATE_COMMAND_UI;
    return OnCmdMsg(CommandIdOf(wParam), code);
}

int CWnd::OnCreate(LPCREATESTRUCT) {
    return 0;
}

void CWnd::SetWindowText(const CString& text) {
    if (QWidget* widget = m_widget)
        widget->setWindowTitle(text);
}

CString CWnd::GetWindowText() const {
    const QWidget* widget = m_widget;
    return widget != nullptr ? widget->windowTitle() : CString();
}

BOOL CWnd::ShowWindow(int showCommand) {
    QWidget* widget = m_widget;
    if (widget == nullptr)
        return FALSE;
    const BOOL wasVisible = widget->isVisible();
    switch (showCommand) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        widget->showMaximized();
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    const QWidget* widget = m_widget;
    return widget != nullptr && widget->isVisible();
}

CFrameWnd* CWnd::GetParentFrame() const {
    const QWidget* widget = m_widget;
    if (widget == nullptr)
        return nullptr;
    // The walk starts at the parent, so a frame gets the frame around it, not itself. Widgets with
    // no CWnd are passed over.
    for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        CWnd* wnd = FromWidget(w);
        if (wnd != nullptr && wnd->IsKindOf(&CFrameWnd::runtimeClass))
            return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

void CWnd::DragAcceptFiles(BOOL accept) {
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return;
    // Removing the old filter first keeps a repeated call from leaving two. The search stops at
    // direct children, so the filters of windows inside this one stay.
    delete widget->findChild<CDropFilesFilter*>(QString(), Qt::FindDirectChildrenOnly);
    // The filter is the widget's child, so it never calls this object after
    // the widget (and with it this object) is gone.
    if (accept)
        new CDropFilesFilter(widget, [this](const QStringList& paths) { OnDropFiles(paths); });
}

void CWnd::OnDropFiles(const QStringList&) {}

} // namespace dravontile
