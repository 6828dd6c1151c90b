#pragma once
// A started application for the shell's UI tests: CDravontileApp's start-up
// with chosen command-line arguments, the program's input filter installed
// (as AfxWinMain does), and everything closed again after the test.

#include "MenuProbe.h"
#include "QStringPrinters.h"

#include "app/DravontileApp.h"
#include "app/MainFrame.h"
#include "app/SplashWindow.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/windows/MDIChildWnd.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <gtest/gtest.h>

namespace dravontile {

class ShellFixture : public testing::Test {
protected:
    void TearDown() override {
        m_app.CloseAllDocuments();
        if (CWnd* main = m_app.m_pMainWnd)
            main->DestroyWindow();
    }

    // Runs start-up with `arguments` (after the program name); by default
    // "-Embedding", which keeps the splash window away.
    bool Start(const QStringList& arguments = {QStringLiteral("-Embedding")}) {
        CInputMessageFilter::Install();
        m_app.SetCommandLine(arguments);
        if (!m_app.InitInstance())
            return false;
        Idle();
        return true;
    }

    CMainFrame* Main() const { return static_cast<CMainFrame*>(m_app.m_pMainWnd); }
    QMdiArea* Area() const { return Main()->GetMdiArea(); }
    void Idle() const {
        QApplication::processEvents();
        if (Main() != nullptr)
            Main()->OnIdleUpdateCmdUI();
    }

    QMenuBar* MenuBar() const { return Main()->GetSafeWidget()->findChild<QMenuBar*>(); }
    QStringList MenuTitles() const { return test::MenuBarTitles(MenuBar()); }
    QMenu* Popup(const QString& title) const { return test::MenuBarPopup(MenuBar(), title); }
    static QAction* Item(QMenu* popup, unsigned command) { return test::MenuItem(popup, command); }

    CDravontileApp m_app;
};

} // namespace dravontile
