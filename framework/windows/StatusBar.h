#pragma once
// CStatusBar: the bar of panes along the bottom of a frame, over a
// QStatusBar.
//
// Pane 0 (ID_SEPARATOR) is the message pane: it stretches over the free
// width and shows the idle message ("Ready", string 57345) or the prompt of
// the menu item or toolbar button under the mouse or keyboard. The other
// panes are indicators, each as wide as its string (the indicator's number)
// and showing that string while its state is on, nothing otherwise. The lock
// key indicators (ID_INDICATOR_CAPS, _NUM, _SCRL) follow CLockKeyState.
// Assistive tools read each pane by what it shows: its accessible name is
// its current text (empty for an indicator that is off), and every change
// of it reaches them as a name change.
//
// Prompts arrive as Qt status tips sent to the frame's window: Create takes
// them over from the QMainWindow, which would otherwise paint them over the
// panes. A non-empty tip shows as it is; an empty one (the pointer left a
// button, a separator or submenu title is highlighted) empties the pane
// while a menu is open, and brings back the idle message otherwise.

#include "framework/core/StandardCommands.h"
#include "framework/windows/ControlBar.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QLabel;
class QStatusBar;

namespace dravontile {

class CStatusBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;

    CStatusBar();
    ~CStatusBar() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // FALSE when `parent` has no main-window widget.
    BOOL Create(CFrameWnd* parent, DWORD style, UINT id);
    // Makes one pane per number, in order. FALSE when the bar was not
    // created or an indicator number has no string.
    BOOL SetIndicators(const UINT* ids, int count);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int index) const;
    CString GetPaneText(int index) const;
    void SetPaneText(int index, const CString& text);
    QLabel* GetPane(int index) const;

    // The message pane.
    void SetMessageText(const CString& text);
    CString GetMessageText() const { return GetPaneText(0); }
    // The message pane shows the idle message again.
    void ShowIdleMessage();

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    class StatusTipFilter;
    struct Pane {
        UINT id;
        QLabel* label; // owned by the status bar widget
    };

    QStatusBar* GetStatusBarCtrl() const;
    void OnStatusTip(const QString& tip);

    std::vector<Pane> m_panes;
    QPointer<StatusTipFilter> m_filter; // owned by the frame's widget
};

} // namespace dravontile
