/*
 * Shows an application-modal message box and blocks until the user has closed it.
 */
#include "framework/dialogs/MessageBox.h"

#include "framework/core/WinThread.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/Wnd.h"

#include <QApplication>
#include <QMessageBox>

namespace dravontile {

int AfxMessageBox(const CString& text, UINT type, UINT) {
    QWidget* owner = nullptr;
    if (CWnd* main = AfxGetMainWnd())
        owner = main->GetSafeWidget();
    // Reached when there is no main window or it has no widget. If no window is active either, the
    // box simply has no owner.
    if (owner == nullptr)
        owner = QApplication::activeWindow();

    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONASTERISK:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    CString caption = AfxGetAppName();
    if (caption.isEmpty())
        caption = QGuiApplication::applicationDisplayName();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // exec runs an event loop of its own, so timers and posted events are still handled before
    // this call returns.
    box.exec();
    return IDOK;
}

} // namespace dravontile
