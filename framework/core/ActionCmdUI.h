#pragma once
// CActionCmdUI: the command-state question asked for one QAction (a menu
// item or a toolbar button): Enable greys or enables the action, SetCheck
// shows or clears its check mark, SetText replaces its text.

#include "framework/core/CmdUI.h"

class QAction;

namespace dravontile {

class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(QAction* action, UINT id) : CCmdUI(id), m_action(action) {}

    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetText(const CString& text) override;

private:
    QAction* m_action; // not owned
};

} // namespace dravontile
