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
//
// Floating, the bar's buttons stand in rows (one at first), and dragging the
// floating bar's right or bottom edge reshapes it into 2, 3, ... rows: the
// bar takes the size of whole rows of whole buttons nearest to where the
// edge is dragged (separators are left out of the rows). Docked again, it
// is the one row it was.

#include "framework/resources/ToolBarResource.h"
#include "framework/windows/ControlBar.h"

#include <QPointer>
#include <QString>

class QToolBar;

namespace dravontile {

inline constexpr DWORD TBSTYLE_FLAT = 0x0800u;

class CToolBar : public CControlBar {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CToolBar() = default;
    ~CToolBar() override;

    // FALSE when `parent` has no main-window widget.
    BOOL CreateEx(CFrameWnd* parent, DWORD ctrlStyle, DWORD style, UINT id);
    // FALSE when the bar was not created, the bitmap cannot be read, or it
    // holds fewer images of the resource's size than the bar has buttons.
    BOOL LoadToolBar(const ToolBarResource& resource, const QString& bitmapPath);

    QToolBar* GetToolBarCtrl() const;

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    // While floating: the number of rows of buttons, and the reshaping to
    // `rows` rows (1 to the number of buttons), as dragging an edge does.
    // 1 and no effect while docked.
    int GetFloatingRows() const;
    void SetFloatingRows(int rows);

protected:
    void ApplyDocking() override;

private:
    class RowsPanel;
    class EdgeDrag;

    // Puts the buttons into the rows panel (floating) or back into the bar;
    // run by QToolBar::topLevelChanged.
    void OnFloatingChanged(bool floating);
    // Whether the buttons stand in the rows panel.
    bool InRows() const;

    CFrameWnd* m_frame = nullptr;
    QList<UINT> m_items;
    QList<QAction*> m_actions;       // the buttons' and separators' actions, owned by the bar
    QAction* m_rowsAction = nullptr; // holds the rows panel while floating; owned by the bar
    RowsPanel* m_rows = nullptr;     // owned by m_rowsAction
    // The edge drag's filter on the bar, owned by the bar; removed when this
    // object goes, since the bar outlives it by the base's destructor.
    QPointer<QObject> m_edgeDrag;
};

} // namespace dravontile
