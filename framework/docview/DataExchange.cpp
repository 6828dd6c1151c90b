/*
 * Copies text between a form's control and a string member, in the direction that the exchange
 * object's flag sets for the pass.
 */
#include "framework/docview/DataExchange.h"

#include "framework/dialogs/DialogControls.h"
#include "framework/docview/FormView.h"

namespace dravontile {

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    QWidget* control = dx->m_pDlgWnd->GetDlgItem(id);
    if (control == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        value = CDialogControls::ControlText(control);
    else
        CDialogControls::SetControlText(control, value);
}

} // namespace dravontile
