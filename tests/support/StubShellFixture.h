#pragma once
// StubShellFixture: a started program made of the framework and the stubs
// only, for tests of frames, menus, bars and keys: the resource tables of
// StubResources.h, one document type (CStubDocument in a CStubChildFrame,
// shown by a CStubView or a view the test names), a CStubMainFrame, the
// framework's input filter, and one new document, "Case1", as a program's
// start-up makes them. No settings are read or written. Everything is
// closed again after the test.

#include "MenuProbe.h"
#include "QStringPrinters.h"
#include "StubChildFrame.h"
#include "StubDocument.h"
#include "StubMainFrame.h"
#include "StubResources.h"
#include "StubView.h"
#include "ToolBarButton.h"

#include "framework/application/WinApp.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/MultiDocTemplate.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace dravontile {

class StubShellFixture : public testing::Test {
protected:
    void TearDown() override {
        m_app.CloseAllDocuments();
        if (CWnd* main = m_app.m_pMainWnd)
            main->DestroyWindow();
    }

    // False when the main frame could not be made. The documents are shown
    // by views of `viewClass`.
    bool Start(const CRuntimeClass* viewClass = &CStubView::runtimeClass) {
        CInputMessageFilter::Install();
        stub::RegisterResources();
        m_app.LoadStdProfileSettings(4);
        m_app.AddDocTemplate(new CMultiDocTemplate(
            stub::kDocTypeId, AfxLoadString(stub::kDocTypeId), &CStubDocument::runtimeClass,
            &CStubChildFrame::runtimeClass, viewClass));
        auto* main = new CStubMainFrame;
        if (!main->LoadFrame(stub::kMainFrameId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                             nullptr)) {
            main->DestroyOrDelete();
            return false;
        }
        m_app.m_pMainWnd = main;
        m_app.OnFileNew();
        main->OnIdleUpdateCmdUI();
        main->ShowWindow(m_app.m_nCmdShow);
        Idle();
        return true;
    }

    CStubMainFrame* Main() const { return static_cast<CStubMainFrame*>(m_app.m_pMainWnd); }
    QMdiArea* Area() const { return Main()->GetMdiArea(); }
    // What the event loop does when it falls idle: pending events, then the
    // caption, menus and bars brought up to date.
    void Idle() const {
        QApplication::processEvents();
        if (Main() != nullptr)
            Main()->OnIdleUpdateCmdUI();
    }
    // Sends command `id` to the main frame, as a menu item or key would.
    void Command(UINT id) const {
        Main()->SendMessage(WM_COMMAND, MakeCommandWParam(id, CN_COMMAND));
        Idle();
    }

    // Shows the main frame and waits until it is the active window.
    void Show() const {
        QWidget* main = Main()->GetSafeWidget();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // A key press, with its release, where the user's keys go: the focused
    // control of the main frame, else its window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QWidget* main = Main()->GetSafeWidget();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == main ? focus : main, key, modifiers);
        QApplication::processEvents();
    }
    std::size_t DocumentCount() const {
        return m_app.GetDocTemplates().front()->GetDocuments().size();
    }

    QStringList MenuTitles() const { return test::MenuBarTitles(MenuBar()); }
    QMenu* Popup(const QString& title) const { return test::MenuBarPopup(MenuBar(), title); }
    static QAction* Item(QMenu* popup, unsigned command) { return test::MenuItem(popup, command); }

    QToolButton* Button(UINT command) const {
        return test::ToolBarButton(Main()->GetToolBar().GetToolBarCtrl(), command);
    }
    QString Message() const { return Main()->GetStatusBar().GetMessageText(); }
    // The message once the status bar shows "Ready" again, as it does when a
    // menu has closed: the event loop runs until then, at most five seconds.
    QString MessageOnceReady() const {
        static_cast<void>(
            QTest::qWaitFor([this] { return Message() == QLatin1String("Ready"); }, 5000));
        return Message();
    }
    // Opens popup `title` with a click on its menu bar title, as the user does.
    QMenu* OpenFromMenuBar(const QString& title) {
        Main()->ShowWindow(SW_SHOW);
        QMenuBar* bar = MenuBar();
        QMenu* popup = Popup(title);
        if (popup == nullptr)
            return nullptr;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(popup->menuAction()).center());
        return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
    }
    void CloseAllDocumentWindows() {
        const QList<QMdiSubWindow*> windows = Area()->subWindowList();
        for (QMdiSubWindow* window : windows)
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Idle();
    }

    QMenuBar* MenuBar() const { return Main()->GetSafeWidget()->findChild<QMenuBar*>(); }

    CWinApp m_app;
};

} // namespace dravontile
