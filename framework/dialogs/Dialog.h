#pragma once
// CDialog: a modal dialog built from a dialog resource (AfxRegisterDialog).
//
// DoModal makes the dialog's window (a QDialog of the template's size in
// dialog units, its caption, not resizable), realises the template's
// controls (CDialogControls), runs it modally over its parent (the main
// window when none is given) and destroys it again; it returns the code
// given to EndDialog: IDOK from the OK button (control 1) or Enter,
// IDCANCEL from Escape, a Cancel button (control 2) or the close box, and
// -1 when the window cannot be made. A static control with SS_ICON shows
// the icon whose number its text holds (AfxRegisterIcon).
//
// The CDialog object belongs to the caller (usually a local object); the
// window lives only while DoModal runs.

#include "framework/resources/DialogResource.h"
#include "framework/windows/Wnd.h"

class QDialog;

namespace dravontile {

class CDialogControls;

inline constexpr int IDCANCEL = 2;

class CDialog : public CWnd {
public:
    static const CRuntimeClass runtimeClass;

    // The dialog registered under `templateId`.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    virtual int DoModal();
    // After the controls exist, before the dialog shows. TRUE: the first
    // tab stop takes the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    QDialog* GetDialogWidget() const;

private:
    void OnNotify(int id, UINT code);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    CDialogControls* m_controls = nullptr; // owned by the dialog widget
};

} // namespace dravontile
