#pragma once
// CFrameMenu: the menu bar of a frame window, built from the registered menu
// resources (AfxRegisterMenu) and switched between them.
//
// Each menu resource is built once into QMenus owned by the frame's widget;
// SetMenu puts the popups of one resource on the frame's QMenuBar. An item
// sends its command to the frame as WM_COMMAND. Its text keeps the access
// letter ("&"); the text after "\t" becomes the action's shortcut, shown in
// the shortcut column and read by assistive tools as the item's key binding
// (the key itself is handled by the accelerator table, not by the menu).
// Its status-bar prompt is the first field of its command's string.
//
// Before a popup opens, each of its items asks the frame's command route
// (CCmdUI): an item whose command nobody answers is greyed; items marked
// greyed in the resource stay greyed. The same moment rebuilds two lists:
//   - recent files: the item of ID_FILE_MRU_FILE1 is a greyed placeholder;
//     while the application's recent-file list holds entries, they replace
//     it, "&1 path" to "&4 path", commands ID_FILE_MRU_FILE1 and on;
//   - document windows: the popup holding the Window commands (57648 to
//     57651) gets, after a separator, one checkable item per document window
//     of the frame's area, "&1 title" and on (the active one checked),
//     commands from AFX_IDM_FIRST_MDICHILD (65280); choosing one activates
//     that window; their prompt is string 61215.
// Greyed items can be highlighted (CMenuStyle) and then show their prompts,
// but are not carried out. A popup that opens empties the status bar's
// message pane until an item is highlighted; when the last popup closes,
// the pane returns to the idle message. Window titles in the list show as
// they are, "&" included.

#include "framework/core/StandardCommands.h"
#include "framework/core/WinTypes.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;
class QObject;

namespace dravontile {

class CFrameWnd;

class CFrameMenu {
public:
    // `frame` must have a QMainWindow widget; `area` (may be nullptr) holds
    // the document windows listed in the Window menu.
    CFrameMenu(CFrameWnd* frame, QMdiArea* area);
    ~CFrameMenu();
    CFrameMenu(const CFrameMenu&) = delete;
    CFrameMenu& operator=(const CFrameMenu&) = delete;

    // Shows the menu bar of resource `id`; FALSE when no such menu is
    // registered (the bar is left as it is).
    BOOL SetMenu(UINT id);
    // Makes the frame's (empty) bar now and leaves the choice of its menu
    // for later: `choose` is called as the frame's window shows unless a
    // menu was set before. Only the menu that shows first is built.
    void ChooseWhenShown(std::function<void()> choose);
    // Whether a menu was set.
    bool HasMenu() const { return m_current != 0; }
    // Brings the items of `popup` up to date, as before it opens.
    void UpdatePopup(QMenu* popup);

private:
    QList<QMenu*>* Build(UINT id);
    void UpdateRecentFiles(QMenu* popup);
    void UpdateWindowList(QMenu* popup);
    void OnPopupShown();
    void OnPopupHidden();

    CFrameWnd* m_frame;
    QPointer<QMainWindow> m_window;
    QPointer<QMdiArea> m_area;
    std::map<UINT, QList<QMenu*>> m_built;
    UINT m_current = 0;
    QPointer<QObject> m_showWatcher; // until the first menu is chosen
};

} // namespace dravontile
