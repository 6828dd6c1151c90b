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
// text goes to the running program's socket; when no program answers there,
// the launcher starts "<program> /dde" (the program then stays hidden until a
// command shows it), waits up to kStartTimeoutMs for its socket and sends the
// text then. Programs are started with an argument list, never through a
// shell.
//
// The launcher waits until the program has carried the request out, which
// may take as long as the user takes with a message box or the Print dialog.
//
// Exit status: 0 the program carried the request out (or was started; a
// print that the user cancelled in the Print dialog counts as carried out),
// 1 it could not be reached or could not carry the request out (the file did
// not open, the printer cannot be used, the print job failed), 2 wrong use
// of the launcher. Every failure writes one line to standard error.

#include <QString>
#include <QStringList>

namespace dravontile {

class CShellLauncher {
public:
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr int kSendTimeoutMs = 3000;

    // programPath: the program to start when none runs; serviceName: its
    // service name (the program's file name without extension);
    // startTimeoutMs: how long a started program may take to answer.
    CShellLauncher(QString programPath, QString serviceName, int startTimeoutMs = kStartTimeoutMs);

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

private:
    // Writes "<launcher>: <message>" to standard error; returns `status`.
    int Complain(const QString& message, int status) const;

    QString m_programPath;
    QString m_serviceName;
    int m_startTimeoutMs;
};

} // namespace dravontile
