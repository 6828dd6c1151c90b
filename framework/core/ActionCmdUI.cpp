/*
 * Carries command state over to a QAction; CCmdUI::DoUpdate's fallback arrives here through the
 * virtual Enable.
 */
#include "framework/core/ActionCmdUI.h"

#include <QAction>

namespace dravontile {

void CActionCmdUI::Enable(BOOL on) {
    CCmdUI::Enable(on);
    m_action->setEnabled(on != FALSE);
}

void CActionCmdUI::SetCheck(int check) {
    CCmdUI::SetCheck(check);
    // Only a checkable action shows a mark.
    m_action->setCheckable(true);
    m_action->setChecked(check != 0);
}

void CActionCmdUI::SetText(const CString& text) {
    m_action->setText(text);
}

} // namespace dravontile
