#pragma once
// A main frame with a document template whose documents hold a
// CDravontileView, for tests of the form in real windows. Everything it
// creates is destroyed again with it.

#include "StubChildFrame.h"
#include "StubDocument.h"

#include "form/DravontileView.h"
#include "framework/application/WinApp.h"
#include "framework/docview/Document.h"
#include "framework/docview/MultiDocTemplate.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"
#include "res/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QScrollArea>
#include <QTest>

namespace dravontile::test {

class FormWindows {
public:
    FormWindows() {
        AfxSetStringTable(res::StringTable()); // the application's title, string 57344
        m_main = new CMDIFrameWnd;
        m_main->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr);
        m_app.m_pMainWnd = m_main;
        m_template = new CMultiDocTemplate(
            129, QStringLiteral("\nDravon\nDravon\n\n.dvn\n\n"), &CStubDocument::runtimeClass,
            &CStubChildFrame::runtimeClass, &CDravontileView::runtimeClass);
        m_app.AddDocTemplate(m_template);
        m_main->ShowWindow(SW_SHOW);
        QWidget* window = m_main->GetSafeWidget();
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
    }
    ~FormWindows() {
        m_app.CloseAllDocuments();
        m_main->DestroyWindow();
    }
    FormWindows(const FormWindows&) = delete;
    FormWindows& operator=(const FormWindows&) = delete;

    // A new document window; returns its view.
    CDravontileView* NewForm() {
        CDocument* doc = m_template->OpenDocumentFile(nullptr);
        return doc != nullptr ? static_cast<CDravontileView*>(doc->GetViews().front()) : nullptr;
    }

    CMDIFrameWnd* Main() const { return m_main; }
    CMultiDocTemplate* Template() const { return m_template; }

private:
    CWinApp m_app;
    CMDIFrameWnd* m_main;
    CMultiDocTemplate* m_template;
};

inline QAbstractButton* Button(const CFormView* view, int id) {
    return qobject_cast<QAbstractButton*>(view->GetDlgItem(id));
}

// Clicks control `id` with the left mouse button, on its check mark or,
// for push buttons, in its middle; scrolls it into view first.
inline void Click(const CFormView* view, int id) {
    QAbstractButton* button = Button(view, id);
    view->ScrollArea()->ensureWidgetVisible(button);
    const QPoint at = qobject_cast<QCheckBox*>(button) != nullptr ? QPoint(6, button->height() / 2)
                                                                  : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace dravontile::test
