/*
 * Asks the route for a command's state, falling back on whether a handler exists.
 */
#include "framework/core/CmdUI.h"

#include "framework/core/CmdTarget.h"

namespace dravontile {

void CCmdUI::Enable(BOOL on) {
    m_enabled = on != FALSE;
    m_enableChanged = true;
}

void CCmdUI::SetCheck(int check) {
    m_check = check;
}

void CCmdUI::SetText(const CString&) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* route, BOOL disableIfNoHandler) {
    // Cleared so that only this round's Enable counts; even Enable(FALSE) from a handler
    // suppresses the fallback.
    m_enableChanged = false;
    const BOOL answered = route->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    if (!m_enableChanged && disableIfNoHandler)
        Enable(route->OnCmdMsg(m_nID, CN_COMMAND, this, CmdDispatch::Probe));
    return answered;
}

} // namespace dravontile
