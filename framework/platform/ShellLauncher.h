#pragma once

// The desktop's side of the shell requests: what a program's launcher
// executable (LauncherName of the program's name, e.g. "example-open" for
// "example") does, so that its main() stays a single call.
//
//   LAUNCHER                                  starts the program
//   LAUNCHER open                             the same (a desktop entry
//                                             started with no file)
//   LAUNCHER open FILE
//   LAUNCHER print FILE
//   LAUNCHER printto FILE PRINTER DRIVER PORT
//
// FILE is made absolute against the launcher's working folder. The command
// text goes to the running program's socket. While a program owns the socket
// (see CShellRequestServer::OwnerLives) the launcher waits for it, trying
// again with growing pauses while it is busy (a burst of requests from a file
// manager): for up to kBusyTimeoutMs after the program last answered at all
// (it answers "busy" at once while it serves as many requests as it may),
// and kLongestWaitMs in all. Only when no program owns it does
// the launcher start "<program> /dde" (the program then stays hidden until a
// command shows it), wait up to kStartTimeoutMs for its socket and send the
// text then. Programs are started with an argument list, never through a
// shell, with standard input, output and error on /dev/null: the program
// outlives the launcher and must not hold its output open.
//
// The launcher waits until the program has carried the request out, which
// may take as long as the user takes with a message box or the Print dialog:
// while it does, the program says every second that it lives, and a program
// silent for AnswerTimeoutMs() (a stopped one) counts as one that did not
// answer. A connection that ends before the answer (the program was killed
// or ended meanwhile) does not end the launcher: it sends the request again,
// to the program that owns the socket then or to one it starts, up to
// kMostSends times in all.
//
// Exit status: 0 the program carried the request out (or was started; a
// print that the user cancelled in the Print dialog counts as carried out),
// 1 it could not be reached or could not carry the request out (the file did
// not open, the printer cannot be used, the print job failed), 2 wrong use
// of the launcher. Every failure writes one line to standard error.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <optional>

namespace dravontile {

class CShellLauncher {
public:
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr int kSendTimeoutMs = 3000;
    static constexpr int kBusyTimeoutMs = 15000;
    static constexpr int kFirstPauseMs = 20;
    static constexpr int kLongestPauseMs = 1000;
    static constexpr int kLongestWaitMs = 180000;
    static constexpr int kAnswerTimeoutMs = 15000;
    static constexpr int kMostSends = 3;

    // programPath: the program to start when none runs; serviceName: its
    // service name (the program's file name without extension);
    // startTimeoutMs: how long a started program may take to answer;
    // busyTimeoutMs: how long a running program may stay too busy to take
    // the request; answerTimeoutMs: how long a program that took it may
    // stay silent.
    CShellLauncher(QString programPath, QString serviceName, int startTimeoutMs = kStartTimeoutMs,
                   int busyTimeoutMs = kBusyTimeoutMs, int answerTimeoutMs = AnswerTimeoutMs());

    // arguments: the launcher's command line without its own name. Messages
    // for the user go to standard error, headed with the launcher's name.
    int Run(const QStringList& arguments) const;

    // The launcher's file name for the program `programName`: the name with
    // "-open" appended.
    static QString LauncherName(const QString& programName);
    // The program a launcher named `launcherName` serves: the name without
    // its "-open"; empty when the name does not end so.
    static QString ProgramNameOf(const QString& launcherName);

    // The executable `name` in the folder of the executable `besidePath`,
    // else the one on PATH, else empty. Finds the program from its launcher
    // and the launcher from its program.
    static QString FindExecutable(const QString& besidePath, const QString& name);

    // kAnswerTimeoutMs, or the environment variable AFX_SHELL_ANSWER_WAIT_MS
    // when that holds a positive whole number of milliseconds.
    static int AnswerTimeoutMs();
    // The environment variable `variable` when it holds a positive whole
    // number (of milliseconds), else `fallback`.
    static int MillisecondsFromEnvironment(const char* variable, int fallback);

private:
    struct Delivery;

    // The program alone, for a desktop entry started without a file.
    int StartWithoutFile() const;
    // The command text for the program's socket; nullopt when `arguments`
    // are no request (wrong use of the launcher).
    static std::optional<QByteArray> RequestText(const QStringList& arguments);
    // Sends `text` until the program answers or its time is up, starting it
    // when none runs; `delivery` holds the last result. The exit status when
    // the program cannot be found or started, else nullopt.
    std::optional<int> Deliver(const QString& socketPath, const QByteArray& text,
                               Delivery& delivery) const;
    // Starts the program unless another launcher does so at the same time;
    // the exit status when it cannot be found or started, else nullopt.
    std::optional<int> StartOnce(const QString& socketPath, Delivery& delivery) const;
    // Sleeps `pauseMs`, jittered and at most until `giveUp`, then doubles it
    // up to kLongestPauseMs.
    static void Pause(int& pauseMs, const QDeadlineTimer& giveUp);
    // The exit status for the delivery's last result, with its message.
    int Outcome(const Delivery& delivery, const QStringList& arguments) const;
    // Starts the program detached with `arguments`; false when it cannot.
    bool StartProgram(const QStringList& arguments) const;
    // Writes "<launcher>: <message>" to standard error; returns `status`.
    int Complain(const QString& message, int status) const;

    QString m_programPath;
    QString m_serviceName;
    int m_startTimeoutMs;
    int m_busyTimeoutMs;
    int m_answerTimeoutMs;
};

} // namespace dravontile
