#include "framework/platform/ShellRequestServer.h"

#include "framework/platform/ShellCommandParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

namespace dravontile {

namespace {

constexpr qint64 kHeaderBytes = 4;

bool IsPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('.') || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        if (!allowed)
            return false;
    }
    return true;
}

// True when path is a real folder (not a link) of this user that nobody else
// may enter or list.
bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

QString PrivateRuntimeFolder(const QString& serviceName) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime;
    const QString fallback =
        QStringLiteral("/tmp/%1-%2").arg(serviceName).arg(static_cast<qulonglong>(geteuid()));
    // mkdir fails harmlessly when the folder exists; whoever made it, the
    // check below decides whether it can be trusted.
    mkdir(QFile::encodeName(fallback).constData(), 0700);
    return IsPrivateFolder(fallback) ? fallback : QString();
}

bool PeerIsThisUser(QLocalSocket* socket) {
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return false;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) !=
            0 ||
        length != sizeof credentials)
        return false;
    return credentials.uid == geteuid();
}

void Drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

} // namespace

CShellRequestServer::CShellRequestServer(QObject* parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(kMaxConnections);
    connect(&m_server, &QLocalServer::newConnection, this, &CShellRequestServer::OnNewConnection);
}

CShellRequestServer::~CShellRequestServer() {
    Close();
}

QString CShellRequestServer::SocketPathFor(const QString& serviceName, const QString& topic) {
    if (!IsPlainName(serviceName) || !IsPlainName(topic))
        return {};
    const QString folder = PrivateRuntimeFolder(serviceName);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + serviceName + QLatin1Char('.') + topic;
}

CShellRequestServer::ListenResult CShellRequestServer::Listen(const QString& serviceName,
                                                              const QString& topic) {
    Close();
    const QString path = SocketPathFor(serviceName, topic);
    if (path.isEmpty())
        return ListenResult::Failed;
    // With access options set, Qt binds in a private temporary folder and
    // renames the socket into place, which would silently take the name from
    // a live program: so ask first whether anybody answers there.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return ListenResult::AlreadyRunning;
        }
        // Nobody answers: a program that ended without cleaning up left it.
        QLocalServer::removeServer(path);
    }
    return m_server.listen(path) ? ListenResult::Listening : ListenResult::Failed;
}

void CShellRequestServer::Close() {
    if (m_server.isListening())
        m_server.close(); // also removes the socket file
}

void CShellRequestServer::OnNewConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        if (m_connections >= kMaxConnections || !PeerIsThisUser(socket)) {
            Drop(socket);
            continue;
        }
        ++m_connections;
        // Qt stops reading from the descriptor once this much is buffered, so
        // a client that floods the socket costs no more memory than one request.
        socket->setReadBufferSize(kHeaderBytes + kMaxRequestBytes + 1);
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Cut off a request that does not arrive in time (stopped once it has).
        auto* limit = new QTimer(socket);
        limit->setObjectName(QStringLiteral("requestTimeLimit"));
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, socket, [socket] { Drop(socket); });
        limit->start(kRequestTimeoutMs);
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CShellRequestServer::OnReadyRead(QLocalSocket* socket) {
    const qint64 available = socket->bytesAvailable();
    if (available < kHeaderBytes)
        return;
    std::array<uchar, kHeaderBytes> header{};
    socket->peek(reinterpret_cast<char*>(header.data()), kHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header.data());
    if (length == 0 || length > kMaxRequestBytes) {
        Drop(socket);
        return;
    }
    const qint64 total = kHeaderBytes + static_cast<qint64>(length);
    if (available < total)
        return; // the rest is still on its way, or the timer ends it
    if (available > total) {
        Drop(socket); // one request per connection
        return;
    }
    const QByteArray request = socket->readAll().mid(kHeaderBytes);
    // This connection has had its say; anything further is not read, and the
    // answer may take as long as carrying the request out does.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (auto* limit = socket->findChild<QTimer*>(QStringLiteral("requestTimeLimit")))
        limit->stop();

    std::vector<ShellCommand> commands;
    bool done = CShellCommandParser::Parse(
        std::string_view(request.constData(), static_cast<std::size_t>(request.size())), commands);
    if (!done)
        commands.clear(); // all or nothing

    // A handler may run a modal loop, in which the client can go away.
    const QPointer<QLocalSocket> client(socket);
    for (const ShellCommand& command : commands) {
        QStringList arguments;
        for (const std::string& argument : command.arguments)
            arguments << QFile::decodeName(QByteArray::fromStdString(argument));
        const QString verb = QString::fromStdString(command.verb);
        emit commandReceived(verb, arguments);
        if (m_handler && !m_handler(verb, arguments))
            done = false;
    }
    if (client == nullptr)
        return;
    client->write(done ? "OK\n" : "ERROR\n");
    client->flush();
    client->disconnectFromServer();
}

} // namespace dravontile
