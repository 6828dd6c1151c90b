#include "framework/platform/DisplayLossWatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace dravontile {

namespace {

// The beginnings of the lines Qt's platform plugins print before they end
// the process on a broken connection (xcb: its event reader and its Xlib
// I/O error handler; wayland: QWaylandDisplay::checkError).
constexpr std::array kConnectionLossMessages{
    "The X11 connection broke",
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};

// How long another thread that met the broken connection waits for the main
// thread to end the process.
constexpr std::chrono::seconds kMainThreadWait{5};

CDisplayLossWatch* g_watch = nullptr;
QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_lossTold{false};

bool OnMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool lost =
        g_watch != nullptr && CDisplayLossWatch::IsConnectionLoss(message.toUtf8().constData());
    // The loss is told once, whichever threads meet it.
    if (!lost || !g_lossTold.exchange(true)) {
        if (g_previousHandler != nullptr)
            g_previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    if (!lost)
        return;
    if (OnMainThread())
        g_watch->EndProgram();
    // Qt's Wayland event thread meets the broken connection too, and ends the
    // process from there as soon as this returns: it waits while the main
    // thread, asked here, puts things away and ends the process. Should the
    // main thread not come to it (it waits on this thread), Qt ends the
    // process after all.
    if (QCoreApplication::instance() == nullptr)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (g_watch != nullptr)
                g_watch->EndProgram();
        },
        Qt::QueuedConnection);
    std::this_thread::sleep_for(kMainThreadWait);
}

// Its destructor runs first thing in exit() (the destructors of the main
// thread's thread_local objects run before the atexit handlers and the
// static destructors), while the watch may still live.
struct ExitGuard {
    ~ExitGuard() {
        if (g_watch != nullptr)
            g_watch->EndProgram();
    }
};

} // namespace

CDisplayLossWatch::CDisplayLossWatch(std::function<void()> onLost) : m_onLost(std::move(onLost)) {
    static thread_local ExitGuard guard;
    static_cast<void>(guard);
    g_watch = this;
    g_previousHandler = qInstallMessageHandler(OnMessage);
}

CDisplayLossWatch::~CDisplayLossWatch() {
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_watch = nullptr;
}

bool CDisplayLossWatch::IsConnectionLoss(const char* message) {
    if (message == nullptr)
        return false;
    for (const char* start : kConnectionLossMessages)
        if (std::strncmp(message, start, std::strlen(start)) == 0)
            return true;
    return false;
}

void CDisplayLossWatch::EndProgram() {
    static bool ending = false;
    if (!ending) {
        ending = true;
        if (m_onLost)
            m_onLost();
    }
    std::fflush(nullptr);
    ::_exit(1);
}

} // namespace dravontile
