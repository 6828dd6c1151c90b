#pragma once
// CCmdUI: the question "is command N available, checked, what does it say?"
// asked of the command route before a menu, a toolbar button or an
// accelerator is shown or used.
//
// The shell calls DoUpdate(route, TRUE) with the main frame as route. An
// update handler in any message map on the route (entry code
// CN_UPDATE_COMMAND_UI, handler void OnUpdateX(CCmdUI*)) may call Enable,
// SetCheck and SetText. When no update handler calls Enable, the command is
// enabled exactly when some map on the route handles it, and disabled
// otherwise (if disableIfNoHandler). Subclasses (menu item, toolbar button)
// override the virtuals to apply the state; the base records it.

#include "framework/core/WinTypes.h"

namespace dravontile {

class CCmdTarget;

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1); // 0 clear, 1 checked
    virtual void SetText(const CString& text);

    // Asks the route; returns whether an update handler answered.
    BOOL DoUpdate(CCmdTarget* route, BOOL disableIfNoHandler);

    UINT m_nID;
    bool m_enableChanged = false;
    bool m_enabled = true;
    int m_check = 0;
};

} // namespace dravontile
