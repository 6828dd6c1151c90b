#include "framework/platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace dravontile {

namespace {

// The action now in force for `signalNumber`.
void (*HandlerOf(int signalNumber))(int) {
    struct sigaction action {};
    ::sigaction(signalNumber, nullptr, &action);
    return action.sa_handler;
}

// Runs the event loop until `received` holds `count` numbers or half a second
// has passed.
void ProcessUntil(const std::vector<int>& received, std::size_t count) {
    QElapsedTimer timer;
    timer.start();
    while (received.size() < count && timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A signal ignored at start (`nohup` for SIGHUP, a shell's background job
// for SIGINT) stays ignored while the instance lives and after it; the
// others reach the event loop, in the order raised, and get their default
// action back.
TEST(TerminationSignals, LeavesIgnoredSignalsIgnored) {
    const struct {
        int ignored;
        std::vector<int> received;
    } rows[] = {
        {SIGHUP, {SIGINT, SIGTERM}}, {SIGINT, {SIGHUP, SIGTERM}}, {SIGTERM, {SIGHUP, SIGINT}}};
    for (const auto& row : rows) {
        ::signal(row.ignored, SIG_IGN);
        std::vector<int> received;
        {
            CTerminationSignals termination;
            QObject::connect(&termination, &CTerminationSignals::received,
                             [&received](int number) { received.push_back(number); });
            for (const int number : {SIGHUP, SIGINT, SIGTERM})
                ::raise(number);
            ProcessUntil(received, 2);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(HandlerOf(row.ignored), SIG_IGN) << row.ignored;
        }
        EXPECT_EQ(received, row.received) << row.ignored;
        for (const int number : {SIGHUP, SIGINT, SIGTERM})
            EXPECT_EQ(HandlerOf(number), number == row.ignored ? SIG_IGN : SIG_DFL)
                << number << " after ignoring " << row.ignored;
        ::signal(row.ignored, SIG_DFL);
    }
}

} // namespace

} // namespace dravontile
