#pragma once
// Helpers for the in-process tests of the whole program: start-up with a
// given command line, exit with settings written, commands sent through the
// main frame, and modal dialogs answered with real key events.

#include "FileBytes.h"
#include "ModalWatch.h"

#include "app/DravontileApp.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/Document.h"
#include "framework/docview/View.h"
#include "framework/platform/RecentFileList.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MDIFrameWnd.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace apptest {

using namespace dravontile;
using dravontile::test::ModalWatch;
using dravontile::test::WhenModal;

// One run of the program: InitInstance with `arguments`, then, from Exit()
// or the destructor, what the end of the message loop does: ExitInstance
// (documents closed, settings written) and the main frame destroyed.
class AppRun {
public:
    explicit AppRun(const QStringList& arguments) : m_app(std::make_unique<CDravontileApp>()) {
        m_app->SetCommandLine(arguments);
        m_started = m_app->InitInstance() != FALSE;
        if (!m_started) {
            DestroyMainFrame();
            m_app->ExitInstance();
            m_exited = true;
        }
    }
    ~AppRun() { Exit(); }

    void Exit() {
        if (m_exited)
            return;
        m_exited = true;
        m_app->ExitInstance();
        DestroyMainFrame();
    }

    bool Started() const { return m_started; }
    CDravontileApp& App() { return *m_app; }
    CMDIFrameWnd* MainFrame() const {
        CWnd* main = m_app->m_pMainWnd;
        return main != nullptr && main->IsKindOf(&CMDIFrameWnd::runtimeClass)
                   ? static_cast<CMDIFrameWnd*>(main)
                   : nullptr;
    }
    // Sends command `id` to the main frame, as a menu item or key would.
    void Command(UINT id) {
        ASSERT_NE(MainFrame(), nullptr);
        MainFrame()->SendMessage(WM_COMMAND, MakeCommandWParam(id, CN_COMMAND));
    }
    std::vector<CDocument*> Documents() const {
        if (m_app->GetDocTemplates().empty())
            return {};
        return m_app->GetDocTemplates().front()->GetDocuments();
    }
    CDocument* ActiveDocument() const {
        CMDIFrameWnd* frame = MainFrame();
        return frame != nullptr ? frame->GetActiveDocument() : nullptr;
    }
    QStringList RecentFiles() const {
        return m_app->GetRecentFileList() != nullptr ? m_app->GetRecentFileList()->GetPaths()
                                                     : QStringList();
    }

private:
    void DestroyMainFrame() {
        if (CWnd* main = m_app->m_pMainWnd)
            main->DestroyWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<CDravontileApp> m_app;
    bool m_started = false;
    bool m_exited = false;
};

// Answers the next message box with Return; its text is in ->text.
inline std::shared_ptr<ModalWatch> AcceptMessageBox() {
    return WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
}

using test::WriteBytes;

} // namespace apptest
