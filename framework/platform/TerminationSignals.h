#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace dravontile {

// Turns the signals that ask a program to end (SIGTERM from a logout or
// `kill`, SIGINT from Ctrl+C, SIGHUP from a closed terminal) into a Qt signal
// delivered by the event loop, so the program can end as its own Exit
// command does. The handler only writes the signal's number to a pipe (the
// self-pipe pattern: nothing else is safe inside a signal handler); a socket
// notifier on the pipe's other end emits `received`.
//
// One instance per process at a time. While it lives, the three signals no
// longer end the process by themselves; its destructor gives them back the
// action they had before. A signal that was ignored when the instance was
// made (a program started with `nohup`, or in the background by a shell
// without job control) stays ignored.
class CTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // True once any of the signals arrived (and was handed to the event loop).
    bool WasReceived() const { return m_received; }

signals:
    void received(int signalNumber);

private:
    void OnReadable();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_received = false;
};

} // namespace dravontile
