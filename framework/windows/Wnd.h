#pragma once
// CWnd: a window object over a QWidget.
//
// Ownership: the QWidget tree owns the widgets. A CWnd either creates its
// widget (Attach with the widget it made) or wraps one made elsewhere; in both
// cases, when the widget is destroyed (by Qt, by its parent, or by closing a
// window with Qt::WA_DeleteOnClose) the CWnd is told through PostNcDestroy,
// which frames and views override to `delete this`, as the frame objects of
// the program delete themselves when their windows go. Deleting a CWnd
// object first deletes its widget, if still alive, when the CWnd owns it.

#include "framework/core/CmdTarget.h"
#include "framework/core/WindowStyles.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace dravontile {

class CFrameWnd;

class CWnd : public CCmdTarget {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    CWnd() = default;
    ~CWnd() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    // The widget, or nullptr before creation and after destruction.
    QWidget* GetSafeWidget() const { return m_widget; }
    // The CWnd that wraps `widget`, or nullptr.
    static CWnd* FromWidget(const QWidget* widget);

    // Binds `widget` to this object. With `owning`, deleting this object
    // deletes the widget.
    void Attach(QWidget* widget, bool owning);
    // Unbinds without deleting the widget; returns it.
    QWidget* Detach();

    // Adjusts the creation parameters before the widget is made; FALSE stops creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called once the widget has been destroyed; default does nothing.
    virtual void PostNcDestroy() {}
    BOOL DestroyWindow();
    // Ends a window object whose creation failed, for classes whose
    // PostNcDestroy deletes the object: destroys the widget if one was made
    // (which deletes the object), else deletes the object itself.
    void DestroyOrDelete();

    // Sends a message through this window's map: WM_COMMAND goes to
    // OnCommand, every other message to the first map entry for it.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // WM_COMMAND: routes (id, code) from wParam through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Default WM_CREATE handling: 0 (go on).
    int OnCreate(LPCREATESTRUCT cs);

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    BOOL ShowWindow(int showCommand);
    BOOL IsWindowVisible() const;
    CFrameWnd* GetParentFrame() const;

    // With `accept`, files dropped on the window from the desktop go to
    // OnDropFiles (see CDropFilesFilter); FALSE stops taking them.
    void DragAcceptFiles(BOOL accept = TRUE);
    // The local files of one drop, as absolute paths in the drag's order.
    // The default does nothing.
    virtual void OnDropFiles(const QStringList& paths);

private:
    void OnWidgetDestroyed();

    QWidget* m_widget = nullptr; // cleared when the widget is destroyed
    bool m_owning = false;
    QMetaObject::Connection m_destroyedConnection;
};

} // namespace dravontile
