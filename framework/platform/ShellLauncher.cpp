#include "framework/platform/ShellLauncher.h"

#include "framework/platform/FileName.h"
#include "framework/platform/LockFile.h"
#include "framework/platform/ShellCommandParser.h"
#include "framework/platform/ShellRequestClient.h"
#include "framework/platform/ShellRequestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace dravontile {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// What the program could not do; it has told the user why in its window.
QString RefusalMessage(const std::string& verb, const QStringList& arguments) {
    const QString file = CFileName::ForDisplay(CFileName::Absolute(arguments.at(1)));
    if (verb == "open")
        return QStringLiteral("the program could not open %1").arg(file);
    if (verb == "printto")
        return QStringLiteral("the program could not print %1 on the printer \"%2\"")
            .arg(file, arguments.at(2));
    return QStringLiteral("the program could not print %1").arg(file);
}

} // namespace

// Where the delivery of one request stands.
struct CShellLauncher::Delivery {
    CShellRequestClient::Result result = CShellRequestClient::Result::NoServer;
    bool started = false;               // by this launcher or by another one at the same time
    std::optional<CLockFile> startLock; // "<socket>.start", held until this launcher ends
};

CShellLauncher::CShellLauncher(QString programPath, QString serviceName, int startTimeoutMs,
                               int busyTimeoutMs, int answerTimeoutMs)
    : m_programPath(std::move(programPath)), m_serviceName(std::move(serviceName)),
      m_startTimeoutMs(startTimeoutMs), m_busyTimeoutMs(busyTimeoutMs),
      m_answerTimeoutMs(answerTimeoutMs) {}

int CShellLauncher::MillisecondsFromEnvironment(const char* variable, int fallback) {
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue(variable, &ok);
    return ok && configured > 0 ? configured : fallback;
}

int CShellLauncher::AnswerTimeoutMs() {
    return MillisecondsFromEnvironment("AFX_SHELL_ANSWER_WAIT_MS", kAnswerTimeoutMs);
}

namespace {
const QLatin1String kLauncherSuffix("-open");
} // namespace

QString CShellLauncher::LauncherName(const QString& programName) {
    return programName + kLauncherSuffix;
}

QString CShellLauncher::ProgramNameOf(const QString& launcherName) {
    if (!launcherName.endsWith(kLauncherSuffix) || launcherName.size() == kLauncherSuffix.size())
        return QString();
    return launcherName.chopped(kLauncherSuffix.size());
}

QString CShellLauncher::FindExecutable(const QString& besidePath, const QString& name) {
    const QFileInfo beside(QFileInfo(besidePath).absolutePath() + QLatin1Char('/') + name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

int CShellLauncher::Complain(const QString& message, int status) const {
    std::fprintf(stderr, "%s: %s\n", LauncherName(m_serviceName).toLocal8Bit().constData(),
                 message.toLocal8Bit().constData());
    return status;
}

bool CShellLauncher::StartProgram(const QStringList& arguments) const {
    // The program outlives the launcher: it must not hold the launcher's
    // output open (`dravontile-open open f.dvn | cat` would wait for it).
    QProcess process;
    process.setProgram(m_programPath);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

int CShellLauncher::Run(const QStringList& arguments) const {
    // The desktop drops %f when the entry is started from a menu with no file.
    if (arguments.isEmpty() || arguments == QStringList{QStringLiteral("open")})
        return StartWithoutFile();
    const std::optional<QByteArray> text = RequestText(arguments);
    if (!text) {
        return Complain(QStringLiteral("usage: %1 [open FILE | print FILE | "
                                       "printto FILE PRINTER DRIVER PORT]")
                            .arg(LauncherName(m_serviceName)),
                        kExitUsage);
    }
    const QString socketPath =
        CShellRequestServer::SocketPathFor(m_serviceName, QStringLiteral("system"));
    if (socketPath.isEmpty())
        return Complain(QStringLiteral("no private runtime folder"), kExitFailed);
    Delivery delivery;
    if (const std::optional<int> failure = Deliver(socketPath, *text, delivery))
        return *failure;
    return Outcome(delivery, arguments);
}

int CShellLauncher::StartWithoutFile() const {
    if (m_programPath.isEmpty())
        return Complain(QStringLiteral("the program cannot be found"), kExitFailed);
    return StartProgram({})
               ? kExitOk
               : Complain(QStringLiteral("cannot start %1").arg(m_programPath), kExitFailed);
}

std::optional<QByteArray> CShellLauncher::RequestText(const QStringList& arguments) {
    ShellCommand command;
    command.verb = arguments.front().toStdString();
    const auto expected = static_cast<qsizetype>(CShellCommandParser::ArgumentCount(command.verb));
    if (expected == 0 || arguments.size() != expected + 1 || arguments.at(1).isEmpty())
        return std::nullopt;
    command.arguments.push_back(
        CFileName::ToNative(CFileName::Absolute(arguments.at(1))).toStdString());
    for (qsizetype i = 2; i < arguments.size(); ++i)
        command.arguments.push_back(arguments.at(i).toStdString());
    return QByteArray::fromStdString(CShellCommandParser::Format(command));
}

// One program per user: while one owns the socket (CShellRequestServer's
// lock) the request goes to it, however busy it is, with pauses growing from
// kFirstPauseMs to kLongestPauseMs, for up to m_busyTimeoutMs after its last
// sign of life. A program is started only when none owns the socket, at most
// once for each time the request is sent, and is then given
// m_startTimeoutMs to answer. A request whose connection ended before any
// answer is sent again (the program that took it is gone), kMostSends times
// in all; one that got no answer from a live program is not: it may yet be
// carried out.
std::optional<int> CShellLauncher::Deliver(const QString& socketPath, const QByteArray& text,
                                           Delivery& delivery) const {
    QDeadlineTimer giveUp(m_busyTimeoutMs);
    const QDeadlineTimer overall(kLongestWaitMs);
    int pauseMs = kFirstPauseMs;
    int sends = 0;
    for (;;) {
        delivery.result =
            CShellRequestClient::Send(socketPath, text, kSendTimeoutMs, m_answerTimeoutMs);
        if (delivery.result == CShellRequestClient::Result::Lost) {
            if (++sends >= kMostSends)
                return std::nullopt;
            // The program may have to be started again; its lock may outlive
            // its socket for a moment.
            delivery.started = false;
            giveUp = QDeadlineTimer(m_busyTimeoutMs);
            pauseMs = kFirstPauseMs;
        } else if (delivery.result != CShellRequestClient::Result::NoServer &&
                   delivery.result != CShellRequestClient::Result::Busy) {
            return std::nullopt;
        }
        if (!delivery.started && !CShellRequestServer::OwnerLives(socketPath)) {
            if (const std::optional<int> failure = StartOnce(socketPath, delivery))
                return failure;
            giveUp = QDeadlineTimer(m_startTimeoutMs);
        }
        // A program that turns the request away is alive and serving others:
        // its time starts again, up to kLongestWaitMs in all.
        if (delivery.result == CShellRequestClient::Result::Busy)
            giveUp = QDeadlineTimer(m_busyTimeoutMs);
        if (giveUp.hasExpired() || overall.hasExpired())
            return std::nullopt;
        Pause(pauseMs, giveUp);
    }
}

std::optional<int> CShellLauncher::StartOnce(const QString& socketPath, Delivery& delivery) const {
    if (m_programPath.isEmpty())
        return Complain(QStringLiteral("the program cannot be found"), kExitFailed);
    // Of the launchers that find no program at once, one starts it and the
    // others wait for that one.
    delivery.startLock.emplace(QFile::encodeName(socketPath + QStringLiteral(".start")));
    if (delivery.startLock->IsHeld()) {
        if (!StartProgram({QStringLiteral("/dde")}))
            return Complain(QStringLiteral("cannot start %1").arg(m_programPath), kExitFailed);
    } else {
        delivery.startLock.reset();
    }
    delivery.started = true;
    return std::nullopt;
}

void CShellLauncher::Pause(int& pauseMs, const QDeadlineTimer& giveUp) {
    // Launchers started together spread out instead of knocking at once.
    const int jitter = static_cast<int>(QRandomGenerator::global()->bounded(pauseMs / 2 + 1));
    QThread::msleep(static_cast<unsigned long>(
        std::min<qint64>(pauseMs + jitter, std::max<qint64>(giveUp.remainingTime(), 1))));
    pauseMs = std::min(pauseMs * 2, kLongestPauseMs);
}

int CShellLauncher::Outcome(const Delivery& delivery, const QStringList& arguments) const {
    switch (delivery.result) {
    case CShellRequestClient::Result::Accepted:
        return kExitOk;
    case CShellRequestClient::Result::Rejected:
        return Complain(RefusalMessage(arguments.front().toStdString(), arguments), kExitFailed);
    case CShellRequestClient::Result::NoServer:
        if (delivery.started)
            return Complain(QStringLiteral("the program did not start in time"), kExitFailed);
        break;
    case CShellRequestClient::Result::Busy:
    case CShellRequestClient::Result::Lost:
    case CShellRequestClient::Result::Failed:
        break;
    }
    return Complain(QStringLiteral("the program did not answer"), kExitFailed);
}

} // namespace dravontile
