#include "framework/platform/ShellLauncher.h"

#include "framework/platform/ShellCommandParser.h"
#include "framework/platform/ShellRequestClient.h"
#include "framework/platform/ShellRequestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <utility>

namespace dravontile {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// What the program could not do; it has told the user why in its window.
QString RefusalMessage(const std::string& verb, const QStringList& arguments) {
    const QString file = QFileInfo(arguments.at(1)).absoluteFilePath();
    if (verb == "open")
        return QStringLiteral("the program could not open %1").arg(file);
    if (verb == "printto")
        return QStringLiteral("the program could not print %1 on the printer \"%2\"")
            .arg(file, arguments.at(2));
    return QStringLiteral("the program could not print %1").arg(file);
}

} // namespace

CShellLauncher::CShellLauncher(QString programPath, QString serviceName, int startTimeoutMs)
    : m_programPath(std::move(programPath)), m_serviceName(std::move(serviceName)),
      m_startTimeoutMs(startTimeoutMs) {}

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

int CShellLauncher::Run(const QStringList& arguments) const {
    // The desktop drops %f when the entry is started from a menu with no file.
    if (arguments.isEmpty() || arguments == QStringList{QStringLiteral("open")}) {
        if (m_programPath.isEmpty())
            return Complain(QStringLiteral("the program cannot be found"), kExitFailed);
        return QProcess::startDetached(m_programPath, {})
                   ? kExitOk
                   : Complain(QStringLiteral("cannot start %1").arg(m_programPath), kExitFailed);
    }

    ShellCommand command;
    command.verb = arguments.front().toStdString();
    const auto expected = static_cast<qsizetype>(CShellCommandParser::ArgumentCount(command.verb));
    if (expected == 0 || arguments.size() != expected + 1 || arguments.at(1).isEmpty()) {
        return Complain(QStringLiteral("usage: %1 [open FILE | print FILE | "
                                       "printto FILE PRINTER DRIVER PORT]")
                            .arg(LauncherName(m_serviceName)),
                        kExitUsage);
    }
    command.arguments.push_back(
        QFile::encodeName(QFileInfo(arguments.at(1)).absoluteFilePath()).toStdString());
    for (qsizetype i = 2; i < arguments.size(); ++i)
        command.arguments.push_back(arguments.at(i).toStdString());
    const QByteArray text = QByteArray::fromStdString(CShellCommandParser::Format(command));

    const QString socketPath =
        CShellRequestServer::SocketPathFor(m_serviceName, QStringLiteral("system"));
    if (socketPath.isEmpty())
        return Complain(QStringLiteral("no private runtime folder"), kExitFailed);

    CShellRequestClient::Result result =
        CShellRequestClient::Send(socketPath, text, kSendTimeoutMs);
    if (result == CShellRequestClient::Result::NoServer) {
        if (m_programPath.isEmpty())
            return Complain(QStringLiteral("the program cannot be found"), kExitFailed);
        if (!QProcess::startDetached(m_programPath, {QStringLiteral("/dde")}))
            return Complain(QStringLiteral("cannot start %1").arg(m_programPath), kExitFailed);
        const QDeadlineTimer deadline(m_startTimeoutMs);
        do {
            QThread::msleep(100);
            result = CShellRequestClient::Send(socketPath, text, kSendTimeoutMs);
        } while (result == CShellRequestClient::Result::NoServer && !deadline.hasExpired());
    }
    switch (result) {
    case CShellRequestClient::Result::Accepted:
        return kExitOk;
    case CShellRequestClient::Result::Rejected:
        return Complain(RefusalMessage(command.verb, arguments), kExitFailed);
    case CShellRequestClient::Result::NoServer:
        return Complain(QStringLiteral("the program did not start in time"), kExitFailed);
    case CShellRequestClient::Result::Failed:
        break;
    }
    return Complain(QStringLiteral("the program did not answer"), kExitFailed);
}

} // namespace dravontile
