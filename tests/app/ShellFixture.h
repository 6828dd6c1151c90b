#pragma once
// A started application for the shell's UI tests: CDravontileApp's start-up
// with chosen command-line arguments, the program's input filter installed
// (as AfxWinMain does), and everything closed again after the test.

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

    QStringList MenuTitles() const {
        QStringList titles;
        const QList<QAction*> actions = Main()->GetSafeWidget()->findChild<QMenuBar*>()->actions();
        for (const QAction* action : actions)
            titles << action->text();
        return titles;
    }
    QMenu* Popup(const QString& title) const {
        const QList<QAction*> actions = Main()->GetSafeWidget()->findChild<QMenuBar*>()->actions();
        for (QAction* action : actions)
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }
    // The item of `popup` sending `command`, or nullptr.
    static QAction* Item(QMenu* popup, unsigned command) {
        const QList<QAction*> actions = popup->actions();
        for (QAction* action : actions)
            if (!action->isSeparator() && action->data().toUInt() == command)
                return action;
        return nullptr;
    }

    CDravontileApp m_app;
};

} // namespace dravontile
