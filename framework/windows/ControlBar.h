#pragma once
// CControlBar: a bar along a frame's edge (toolbar, status bar), known to
// its frame by its identifier. A bar's identifier equals the View command
// that shows or hides it, so the frame finds the bar from the command.
//
// The bar's widget belongs to the frame's QMainWindow; the bar object is a
// member of its frame and is destroyed with it.

#include "framework/core/StandardCommands.h"
#include "framework/windows/Wnd.h"

#include <QList>

class QMainWindow;

namespace dravontile {

class CFrameWnd;

// Bar styles (window style bits of the bar).
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000u;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000u;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000u;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000u;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000u;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200u;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800u;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;    // 0x2800
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP; // 0x8200
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010u;
inline constexpr DWORD CBRS_FLYBY = 0x0020u;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004u;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000u;

class CControlBar : public CWnd {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    UINT GetDlgCtrlID() const { return m_nID; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    // The sides the bar may be docked on (CBRS_ALIGN_* bits); 0 until set.
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    void EnableDocking(DWORD dockStyle);

    // Brings the bar's command states up to date (idle time); `target` is
    // the frame whose route answers the questions.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    // The bars of `frame`, in creation order.
    static QList<CControlBar*> BarsOf(const CFrameWnd* frame);

protected:
    // The QMainWindow of `parent`, or nullptr when it has none.
    static QMainWindow* MainWindowOf(CFrameWnd* parent);
    // Applies the dock style to the bar's widget (derived bars).
    virtual void ApplyDocking() {}

    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};

} // namespace dravontile
