#include "framework/platform/ShellRequestServer.h"

#include "framework/platform/FileName.h"
#include "framework/platform/LockFile.h"
#include "framework/platform/ShellCommandParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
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

QByteArray LockPathOf(const QString& socketPath) {
    return QFile::encodeName(socketPath + QStringLiteral(".lock"));
}

} // namespace

CShellRequestServer::CShellRequestServer(QObject* parent) : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(kMaxConnections);
    // Room in the system's queue for a burst of launchers: each gets in and
    // hears "BUSY" rather than finding the door shut.
    m_server.setListenBacklogSize(kListenBacklog);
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
    auto lock = std::make_unique<CLockFile>(LockPathOf(path));
    switch (lock->GetState()) {
    case CLockFile::State::Taken:
        return ListenResult::AlreadyRunning;
    case CLockFile::State::Failed:
        return ListenResult::Failed;
    case CLockFile::State::Held:
        break;
    }
    // The name is ours: a socket file there was left by a program that is
    // gone. (Qt would also rename its new socket over it.)
    QLocalServer::removeServer(path);
    if (!m_server.listen(path))
        return ListenResult::Failed;
    m_lock = std::move(lock);
    return ListenResult::Listening;
}

bool CShellRequestServer::OwnerLives(const QString& socketPath) {
    return CLockFile::IsHeldByAnyone(LockPathOf(socketPath));
}

void CShellRequestServer::Close() {
    if (m_server.isListening())
        m_server.close(); // also removes the socket file
    // The socket goes first: whoever takes the lock next finds the name free.
    m_lock.reset();
}

void CShellRequestServer::OnNewConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        if (!PeerIsThisUser(socket)) {
            Drop(socket);
            continue;
        }
        if (m_connections >= kMaxConnections) {
            // Nothing is read: the client may send its request again later.
            socket->write("BUSY\n");
            socket->flush();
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
        // The limit is on the client, not on this server: when the server
        // itself was busy (a request carried out, a burst of connections),
        // a request that has arrived whole meanwhile is served all the same.
        connect(limit, &QTimer::timeout, socket, [this, socket] {
            socket->waitForReadyRead(0);
            if (!OnReadyRead(socket))
                Drop(socket);
        });
        limit->start(kRequestTimeoutMs);
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

bool CShellRequestServer::OnReadyRead(QLocalSocket* socket) {
    const qint64 available = socket->bytesAvailable();
    if (available < kHeaderBytes)
        return false;
    std::array<uchar, kHeaderBytes> header{};
    socket->peek(reinterpret_cast<char*>(header.data()), kHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header.data());
    if (length == 0 || length > kMaxRequestBytes) {
        Drop(socket);
        return true;
    }
    const qint64 total = kHeaderBytes + static_cast<qint64>(length);
    if (available < total)
        return false; // the rest is still on its way, or the timer ends it
    if (available > total) {
        Drop(socket); // one request per connection
        return true;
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
            arguments << CFileName::FromNative(argument);
        const QString verb = QString::fromStdString(command.verb);
        emit commandReceived(verb, arguments);
        if (m_handler && !m_handler(verb, arguments))
            done = false;
    }
    if (client != nullptr) {
        client->write(done ? "OK\n" : "ERROR\n");
        client->flush();
        client->disconnectFromServer();
    }
    return true;
}

} // namespace dravontile
