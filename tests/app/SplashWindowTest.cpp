// The start-up picture: shown as the main frame is created, centred for
// four seconds, closed early by the first key or button press (which then
// reaches nothing), never shown with "Embedding" or "Automation", at most
// once per run. The four seconds are
// read from the window's timer, which is then fired early: no test waits
// for them.

#include "AppRun.h"
#include "ShellFixture.h"
#include "StubPrinter.h"

#include "form/DravontileView.h"
#include "knowledge/ScoreBoard.h"
#include "res/Resources.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace dravontile {
namespace {

class SplashWindowTest : public ShellFixture {
protected:
    QWidget* SplashWidget() const {
        CSplashWindow* splash = CSplashWindow::GetActiveSplash();
        return splash != nullptr ? splash->GetSafeWidget() : nullptr;
    }

    // The running timer that closes `splash`, or nullptr.
    static QTimer* RunningTimer(const QWidget* splash) {
        auto* timer = splash->findChild<QTimer*>(QString::fromLatin1(CSplashWindow::kTimerName),
                                                 Qt::FindDirectChildrenOnly);
        return timer != nullptr && timer->isActive() ? timer : nullptr;
    }

    // The timer of `splash` is a precise single shot of 4000 ms, started when
    // the picture showed a few turns of the event loop ago (more than a
    // second is left: a bound that no slow machine can miss); fired now, it
    // closes the picture.
    static void ExpectFourSecondsThenClosed(QWidget* splash) {
        QTimer* timer = RunningTimer(splash);
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isSingleShot());
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        EXPECT_EQ(timer->interval(), 4000);
        EXPECT_GT(timer->remainingTime(), 1000);
        EXPECT_NE(CSplashWindow::GetActiveSplash(), nullptr);
        timer->start(0);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return CSplashWindow::GetActiveSplash() == nullptr; }, 5000));
    }
};

TEST_F(SplashWindowTest, ShowsCentredOnTheWorkAreaAndClosesAfterFourSeconds) {
    ASSERT_TRUE(Start({}));
    QWidget* splash = SplashWidget();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(520, 317));
    EXPECT_EQ(splash->parentWidget(), Main()->GetSafeWidget());
    // Tied to the main frame's own window, so that it stays in front of it.
    ASSERT_NE(splash->windowHandle(), nullptr);
    EXPECT_EQ(splash->windowHandle()->transientParent(), Main()->GetSafeWidget()->windowHandle());
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((splash->geometry().center() - work.center()).manhattanLength(), 2);

    ExpectFourSecondsThenClosed(splash);

    // It shows at most once per run.
    CSplashWindow::ShowSplash(Main());
    EXPECT_NE(CSplashWindow::GetActiveSplash(), nullptr);
    CSplashWindow::GetActiveSplash()->CloseSplash();
}

TEST_F(SplashWindowTest, CentredOverTheMainFrameWhenThatShowsAlready) {
    ASSERT_TRUE(Start());
    QWidget* frame = Main()->GetSafeWidget();
    frame->setGeometry(40, 60, 900, 700);
    QTest::qWait(20);
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(Main());
    QWidget* splash = SplashWidget();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_LE((splash->geometry().center() - frame->frameGeometry().center()).manhattanLength(), 2);
    ExpectFourSecondsThenClosed(splash);
}

// What showed during a start, in order: "splash", "main" (the main frame),
// "dialog" (a message box or the Print dialog).
class ShowOrder : public QObject {
public:
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    QStringList order;
    QPointer<QWidget> splash;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow())
            return false;
        if (widget->windowType() == Qt::SplashScreen) {
            order << QStringLiteral("splash");
            splash = widget;
        } else if (qobject_cast<QMainWindow*>(widget) != nullptr) {
            order << QStringLiteral("main");
        } else if (qobject_cast<QDialog*>(widget) != nullptr) {
            order << QStringLiteral("dialog");
        }
        return false;
    }
};

// Every form of the command line but "Embedding" and "Automation" shows the
// picture as the main frame is made, before the command line is carried out
// (so before its documents, message boxes and printing) and before the
// frame shows; centred on the work area, as the frame is hidden then. The
// four seconds run from then. A start that ends takes the picture with the
// main frame.
TEST(SplashAtStartTest, ShownAsTheMainFrameIsCreatedForEverySwitch) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("case.dvn"));
    apptest::WriteBytes(file, QByteArray());
    const QString missing = folder.filePath(QStringLiteral("missing.dvn"));
    UseStubDefaultPrinter(folder.filePath(QStringLiteral("printed.pdf")));
    const struct Row {
        const char* name;
        QStringList arguments;
        bool started;
        QStringList order; // what showed during start-up
    } rows[] = {
        {"no arguments", {}, true, {"splash", "main"}},
        {"a file name", {file}, true, {"splash", "main"}},
        {"a file that cannot be opened", {missing}, false, {"splash", "dialog"}},
        {"p and a file", {"/p", file}, false, {"splash"}},
        {"p and a file that cannot be opened", {"-p", missing}, false, {"splash", "dialog"}},
        {"pt and a file", {"/pt", file, "Office", "drv", "lpt"}, false, {"splash"}},
        {"dde", {"/dde"}, true, {"splash"}},
        {"unregister", {"/unregister"}, false, {"splash", "dialog"}},
        {"unregserver", {"-UnregServer"}, false, {"splash", "dialog"}},
        {"an unknown switch", {"-colour"}, true, {"splash", "main"}},
        {"embedding", {"/embedding"}, true, {"main"}},
        {"automation", {"-AUTOMATION"}, true, {"main"}},
    };
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Return, and again where the picture took the first press.
        auto message = apptest::WhenModal([](QWidget* modal) {
            const QPointer<QWidget> box = modal;
            QTest::keyClick(modal, Qt::Key_Return);
            if (QWidget* open = box.data(); open != nullptr && open->isVisible())
                QTest::keyClick(open, Qt::Key_Return);
        });
        ShowOrder shows;
        {
            apptest::AppRun run(row.arguments);
            EXPECT_EQ(run.Started(), row.started);
            EXPECT_EQ(shows.order, row.order);
            if (QWidget* splash = row.started ? shows.splash.data() : nullptr) {
                EXPECT_TRUE(splash->isVisible());
                EXPECT_LE((splash->geometry().center() - work.center()).manhattanLength(), 2);
                EXPECT_EQ(splash->parentWidget(), run.MainFrame()->GetSafeWidget());
                auto* timer = splash->findChild<QTimer*>(
                    QString::fromLatin1(CSplashWindow::kTimerName), Qt::FindDirectChildrenOnly);
                ASSERT_NE(timer, nullptr);
                EXPECT_TRUE(timer->isActive());
                EXPECT_EQ(timer->interval(), 4000);
                EXPECT_GT(timer->remainingTime(), 1000);
            }
            run.Exit();
        }
        QApplication::processEvents();
        EXPECT_TRUE(shows.splash.isNull()); // gone with the main frame
        EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
        message->Stop();
        CSplashWindow::EnableSplash(false);
    }
    CPrinterDefaults::SetProbe({});
}

TEST_F(SplashWindowTest, FirstKeyPressClosesItAndReachesNothing) {
    ASSERT_TRUE(Start({}));
    ASSERT_NE(SplashWidget(), nullptr);
    auto* view = static_cast<CDravontileView*>(Main()->GetActiveFrame()->GetActiveView());
    auto* bloody = qobject_cast<QAbstractButton*>(view->GetDlgItem(1076));
    ASSERT_NE(bloody, nullptr);
    bloody->setFocus();
    const bool before = GetScoreBoard().IsRubricSelected(1076);

    // Space presses (closing the picture, swallowed) and releases: no tick.
    QTest::keyClick(bloody, Qt::Key_Space);
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
    EXPECT_EQ(bloody->isChecked(), before);
    EXPECT_EQ(GetScoreBoard().IsRubricSelected(1076), before);

    // The next press reaches its control.
    QTest::keyClick(bloody, Qt::Key_Space);
    EXPECT_NE(bloody->isChecked(), before);
    QTest::keyClick(bloody, Qt::Key_Space); // back as it was
}

// Where the window system gives the picture the keyboard focus (Wayland), or
// the user clicks on it, the press that closes it is delivered to it: the
// window must outlive that delivery, and is gone from the screen at once.
TEST_F(SplashWindowTest, PressOnThePictureItselfClosesIt) {
    const std::function<void(QWidget*)> presses[] = {
        [](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Space); },
        [](QWidget* splash) { QTest::keyClick(splash, Qt::Key_F, Qt::AltModifier); },
        [](QWidget* splash) { QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(20, 20)); },
        [](QWidget* splash) { QTest::mouseClick(splash, Qt::RightButton, {}, QPoint(20, 20)); },
    };
    for (const auto& press : presses) {
        ASSERT_TRUE(Start({}));
        QPointer<QWidget> splash = SplashWidget();
        ASSERT_NE(splash, nullptr);
        press(splash);
        EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
        const QWidget* closed = splash.data();
        EXPECT_TRUE(closed == nullptr || !closed->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&splash] { return splash.isNull(); }, 5000));
        TearDown();
        m_app.m_pMainWnd = nullptr;
    }
}

TEST_F(SplashWindowTest, MouseMovesAndReleasesKeepItAButtonPressClosesIt) {
    ASSERT_TRUE(Start({}));
    QWidget* splash = SplashWidget();
    ASSERT_NE(splash, nullptr);
    QTest::mouseMove(splash, QPoint(20, 20));
    QTest::mouseRelease(splash, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_NE(CSplashWindow::GetActiveSplash(), nullptr);

    // A press on the main frame's menu bar closes the picture; the menu stays shut.
    auto* bar = Main()->GetSafeWidget()->findChild<QMenuBar*>();
    Main()->ShowWindow(SW_SHOW);
    QTest::mousePress(bar, Qt::LeftButton, {},
                      bar->actionGeometry(bar->actions().front()).center());
    EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SplashWindowTest, NotShownWhenEmbeddedOrAutomatedInAnyCase) {
    for (const char* argument : {"-embedding", "/Automation", "-EMBEDDING"}) {
        CSplashWindow::EnableSplash(true);
        ASSERT_TRUE(Start({QString::fromLatin1(argument)})) << argument;
        EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr) << argument;
        // Nor later in the run: the command line turned the picture off.
        CSplashWindow::ShowSplash(Main());
        EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr) << argument;
        TearDown();
        m_app.m_pMainWnd = nullptr;
    }
}

TEST(SplashFilterTest, OnlyPressesAreConsumedAndOnlyWhileShown) {
    CDravontileApp::RegisterResources();
    MSG msg;
    msg.message = WM_KEYDOWN;
    EXPECT_FALSE(CSplashWindow::FilterSplashMessage(&msg)); // none shown
    CSplashWindow::EnableSplash(true);
    const UINT presses[] = {WM_KEYDOWN,     WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
                            WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    for (const UINT press : presses) {
        CSplashWindow::ShowSplash(nullptr);
        ASSERT_NE(CSplashWindow::GetActiveSplash(), nullptr);
        msg.message = WM_CREATE; // anything else passes
        EXPECT_FALSE(CSplashWindow::FilterSplashMessage(&msg));
        msg.message = press;
        EXPECT_TRUE(CSplashWindow::FilterSplashMessage(&msg)) << press;
        EXPECT_EQ(CSplashWindow::GetActiveSplash(), nullptr) << press;
    }
    CSplashWindow::EnableSplash(false);
}

} // namespace
} // namespace dravontile
