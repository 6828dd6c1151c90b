/*
 * Binds the dialog to the template that RegisterResources registers under the same id.
 */
#include "app/AboutBox.h"

#include "res/Resources.h"

namespace dravontile {

// No factory: ShowAboutBox constructs the dialog itself.
const CRuntimeClass CAboutBox::runtimeClass{"CAboutBox", &CDialog::runtimeClass, nullptr};

CAboutBox::CAboutBox() : CDialog(res::IDD_ABOUTBOX, nullptr) {}

void CAboutBox::AssertValid() const {
    CDialog::AssertValid();
}

void CAboutBox::Dump(std::ostream& out) const {
    CDialog::Dump(out);
}

} // namespace dravontile
