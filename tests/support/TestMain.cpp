// main() for the in-process UI tests.
//
// Before Qt starts, HOME and the XDG folders are pointed at a fresh temporary
// folder, so no test reads or writes the user's real settings or data. Every
// test must leave no top-level window behind: after each test the deferred
// deletions are delivered and any window still alive is named, closed and
// counted, and the run then fails. A modal dialog that nobody answers would
// block its test for good: one left open for longer than kModalLimitMs, or
// still open when its test ends, is closed and fails the test.

#include "TemporaryHome.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int g_leakedWindows = 0;
int g_unansweredModals = 0;

void DeliverDeferredDeletes() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class LeakedWindowCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        DeliverDeferredDeletes();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            // Tooltip labels belong to Qt and hide themselves on a timer.
            if (qstrcmp(window->metaObject()->className(), "QTipLabel") == 0)
                continue;
            std::fprintf(stderr, "LEAKED WINDOW after %s.%s: %s \"%s\"\n", test.test_suite_name(),
                         test.name(), window->metaObject()->className(),
                         window->windowTitle().toLocal8Bit().constData());
            ++g_leakedWindows;
        }
        for (QWidget* window : windows)
            delete window;
    }
};

// Tests answer their dialogs within milliseconds; this is the bound for a
// dialog that came late or that no answer reached.
constexpr int kModalLimitMs = 15000;

void CloseModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

class UnansweredModalCheck : public testing::EmptyTestEventListener {
public:
    UnansweredModalCheck() {
        m_timer.setInterval(250);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Check(); });
    }

private:
    void OnTestStart(const testing::TestInfo&) override {
        m_modal = nullptr;
        m_timer.start();
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        m_timer.stop();
        // Several modal loops may be nested; close from the innermost out.
        for (int round = 0; round < 8; ++round) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                break;
            std::fprintf(stderr, "MODAL DIALOG still open after %s.%s: %s \"%s\"\n",
                         test.test_suite_name(), test.name(), modal->metaObject()->className(),
                         modal->windowTitle().toLocal8Bit().constData());
            ++g_unansweredModals;
            CloseModal(modal);
            QCoreApplication::processEvents();
        }
    }
    void Check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_modal) {
            m_modal = modal;
            m_since = QDeadlineTimer(kModalLimitMs);
            return;
        }
        if (modal == nullptr || !m_since.hasExpired())
            return;
        ADD_FAILURE() << "modal dialog " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\" left unanswered for "
                      << kModalLimitMs << " ms; closed";
        m_modal = nullptr;
        CloseModal(modal);
    }

    QTimer m_timer;
    QPointer<QWidget> m_modal;
    QDeadlineTimer m_since;
};

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    if (!dravontile::test::PointHomeAt(scratch.path().toStdString())) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnansweredModalCheck);
    testing::UnitTest::GetInstance()->listeners().Append(new LeakedWindowCheck);

    const int result = RUN_ALL_TESTS();
    if (g_unansweredModals > 0) {
        std::fprintf(stderr, "%d modal dialog(s) left open at the end of a test\n",
                     g_unansweredModals);
        return 1;
    }
    if (g_leakedWindows > 0) {
        std::fprintf(stderr, "%d top-level window(s) leaked\n", g_leakedWindows);
        return 1;
    }
    return result;
}
