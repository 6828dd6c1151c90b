#pragma once
// Dialog data exchange: one pass of DoDataExchange between a form's
// controls and its members, in one direction.

#include "framework/core/WinTypes.h"

namespace dravontile {

class CFormView;

class CDataExchange {
public:
    CDataExchange(CFormView* form, BOOL saveAndValidate)
        : m_pDlgWnd(form), m_bSaveAndValidate(saveAndValidate) {}

    CFormView* m_pDlgWnd;
    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
};

// Exchanges the whole text of control `id` with `value`. A control that the
// form does not hold leaves `value` (or nothing) unchanged.
void DDX_Text(CDataExchange* dx, int id, CString& value);

} // namespace dravontile
