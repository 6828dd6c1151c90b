#pragma once
// CToolBar: a row of command buttons over a QToolBar.
//
// CreateEx makes the bar in the frame's top (or other) dock area; LoadToolBar
// fills it from a toolbar resource and its bitmap: one button per command,
// each showing its slice of the bitmap (silver, C0C0C0, is transparent), a
// separator for each 0. A button sends its command to the frame as
// WM_COMMAND. With CBRS_TOOLTIPS a button's tooltip is the second field of
// its command's prompt string; with CBRS_FLYBY the first field shows in the
// status bar while the mouse is over the button. With CBRS_GRIPPER the bar
// has a handle to drag it to another side or float it; EnableDocking here
// and on the frame decides the sides it may go to. A button is greyed while
// its command has no handler on the route or is disabled (OnUpdateCmdUI).

#include "framework/resources/ToolBarResource.h"
#include "framework/windows/ControlBar.h"

#include <QString>

class QToolBar;

namespace dravontile {

inline constexpr DWORD TBSTYLE_FLAT = 0x0800u;

class CToolBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // FALSE when `parent` has no main-window widget.
    BOOL CreateEx(CFrameWnd* parent, DWORD ctrlStyle, DWORD style, UINT id);
    // FALSE when the bar was not created, the bitmap cannot be read, or it
    // holds fewer images of the resource's size than the bar has buttons.
    BOOL LoadToolBar(const ToolBarResource& resource, const QString& bitmapPath);

    QToolBar* GetToolBarCtrl() const;

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    void ApplyDocking() override;

private:
    CFrameWnd* m_frame = nullptr;
    QList<UINT> m_items;
};

} // namespace dravontile
