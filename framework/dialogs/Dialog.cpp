/*
 * Runs a dialog resource as a modal Qt dialog and turns its outcome into a dialog code. DoModal
 * looks up the template, builds the window and its controls, lets OnInitDialog prepare them and
 * then blocks in exec. Button clicks come back through OnNotify to OnOK or OnCancel, whose base
 * versions call EndDialog, and that ends exec. The window and m_controls last only for that one
 * call.
 */
#include "framework/dialogs/Dialog.h"

#include "framework/core/WinThread.h"
#include "framework/dialogs/DialogBaseUnits.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/resources/ResourceLookup.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace dravontile {

const CRuntimeClass CDialog::runtimeClass{"CDialog", &CWnd::runtimeClass, nullptr};

namespace {

// Edge length of a static icon control, pixels: the icon's large image.
constexpr int kIconSize = 32;

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

QDialog* CDialog::GetDialogWidget() const {
    return qobject_cast<QDialog*>(GetSafeWidget());
}

int CDialog::DoModal() {
    const DialogResource* resource = AfxFindDialog(m_nIDTemplate);
    // An unregistered template, or an object whose window already exists, gives -1 before anything
    // is created.
    if (resource == nullptr || GetSafeWidget() != nullptr)
        return -1;
    const DialogTemplate& layout = resource->layout;
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    QWidget* owner = parent != nullptr ? parent->GetSafeWidget() : nullptr;

    auto* dialog =
        new QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Attach(dialog, true);
    dialog->setWindowTitle(QString::fromUtf8(resource->caption.data(),
                                             static_cast<qsizetype>(resource->caption.size())));
    const QFont font = DialogBaseUnits::TemplateFont(layout.fontName, layout.pointSize);
    dialog->setFont(font);
    // Measured from the font just set on the dialog, which its child controls inherit, so
    // rectangles and text scale together. With base units of 6 x 13, a template of 200 x 100
    // becomes 300 x 163 pixels (162.5 rounds up).
    const DialogBaseUnits units = DialogBaseUnits::Measure(font);
    dialog->setFixedSize(units.ToPixelsX(layout.cx), units.ToPixelsY(layout.cy));

    m_controls = new CDialogControls(dialog);
    m_controls->Realise(layout, units, dialog, [this](int id, UINT code) { OnNotify(id, code); });
    for (const CDialogControls::Control& control : m_controls->Controls()) {
        auto* label = qobject_cast<QLabel*>(control.widget);
        if (label == nullptr || control.item->controlClass != DialogControlClass::Static ||
            (control.item->style & SS_TYPEMASK) != SS_ICON)
            continue;
        const QIcon icon =
            AfxLoadIcon(QString::fromUtf8(control.item->text.data(),
                                          static_cast<qsizetype>(control.item->text.size()))
                            .toUInt());
        label->setPixmap(icon.pixmap(kIconSize, kIconSize));
        // The template's width and height give way to the icon's size; the position stays.
        label->resize(kIconSize, kIconSize);
        label->setAccessibleName(AfxGetAppName());
    }

    if (OnInitDialog()) {
        // This runs after OnInitDialog, so a control that it disabled is passed over.
        for (const CDialogControls::Control& control : m_controls->Controls())
            if ((control.item->style & WS_TABSTOP) != 0 && control.widget->isEnabled()) {
                control.widget->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    const int result = dialog->exec();
    // The index is a child of the dialog and dies with it, so the pointer is cleared before the
    // window goes.
    m_controls = nullptr;
    DestroyWindow();
    // Qt's Rejected is 0 while IDCANCEL is 2; Escape and the close box also arrive here as
    // Rejected.
    return result == QDialog::Accepted ? IDOK : (result == QDialog::Rejected ? IDCANCEL : result);
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    QDialog* dialog = GetDialogWidget();
    if (dialog == nullptr)
        return;
    if (result == IDOK)
        dialog->accept();
    else if (result == IDCANCEL)
        dialog->reject();
    else
        dialog->done(result);
}

void CDialog::OnNotify(int id, UINT code) {
    if (code != BN_CLICKED)
        return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

} // namespace dravontile
