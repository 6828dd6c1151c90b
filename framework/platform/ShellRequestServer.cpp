#include "framework/platform/ShellRequestServer.h"

#include "framework/platform/FileName.h"
#include "framework/platform/LockFile.h"
#include "framework/platform/ShellCommandParser.h"
#include "framework/platform/UnixSocket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace dravontile {

namespace {

constexpr qint64 kHeaderBytes = 4;
// A connection never holds more than one request and one byte beyond it,
// however much its client sends.
constexpr qint64 kMostBytesRead = kHeaderBytes + CShellRequestServer::kMaxRequestBytes + 1;
// How long the server stops accepting when it has no descriptor to spare.
constexpr int kAcceptPauseMs = 100;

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

struct RuntimeFolder {
    QString path;
    bool ours; // made by us when missing ($XDG_RUNTIME_DIR is the session's)
};

std::vector<RuntimeFolder> RuntimeFolderCandidates(const QString& serviceName) {
    const QString ownName =
        QStringLiteral("%1-%2").arg(serviceName).arg(static_cast<qulonglong>(geteuid()));
    std::vector<RuntimeFolder> folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        folders.push_back({runtime, false});
    folders.push_back({QStringLiteral("/tmp/") + ownName, true});
    // $XDG_CACHE_HOME, else ~/.cache: below the user's home nobody else can
    // take the name first.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache))
        folders.push_back({cache + QLatin1Char('/') + ownName, true});
    return folders;
}

QByteArray LockPathOf(const QString& socketPath) {
    return QFile::encodeName(socketPath + QStringLiteral(".lock"));
}

} // namespace

// One client's connection: receives its request (at most kMostBytesRead
// bytes, within kRequestTimeoutMs), hands it to the server once whole, and
// while it is carried out tells the client that the program lives and
// notices the client going. Deleted (later) once answered or dropped, or at
// once by the server's Close.
class CShellRequestServer::Connection : public QObject {
public:
    Connection(CUnixSocket socket, CShellRequestServer& server)
        : QObject(&server), m_server(server), m_socket(std::move(socket)),
          m_notifier(m_socket.Descriptor(), QSocketNotifier::Read) {
        ++m_server.m_connections;
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { OnReadable(); });
        m_limit.setSingleShot(true);
        // The limit is on the client, not on this server: when the server
        // itself was busy, a request that has arrived whole meanwhile is
        // served all the same.
        connect(&m_limit, &QTimer::timeout, this, [this] {
            Receive();
            if (!m_complete)
                Drop();
        });
        m_limit.start(kRequestTimeoutMs);
        connect(&m_alive, &QTimer::timeout, this, [this] { Tell("WAIT\n"); });
    }
    ~Connection() override { Uncount(); }

    // Reads what has arrived and acts on it.
    void OnReadable() {
        if (!m_complete) {
            Receive();
            return;
        }
        // The request is in hand: a read now is the client going away, or
        // bytes it should not have sent (left unread from now on).
        char byte = 0;
        int error = 0;
        const qint64 got = m_socket.Receive(&byte, 1, error);
        if (got == 0 || (got < 0 && error != EAGAIN))
            Drop();
        else if (got > 0)
            m_notifier.setEnabled(false);
    }

    // Sends the answer and closes.
    void Answer(bool done) {
        Tell(done ? "OK\n" : "ERROR\n");
        Drop();
    }

private:
    void Receive() {
        bool ended = false;
        while (m_received.size() < kMostBytesRead) {
            char buffer[4096];
            int error = 0;
            const qint64 got = m_socket.Receive(
                buffer, std::min<qint64>(sizeof buffer, kMostBytesRead - m_received.size()), error);
            if (got > 0) {
                m_received.append(buffer, got);
                continue;
            }
            ended = got == 0 || error != EAGAIN;
            break;
        }
        Judge(ended);
    }

    // What the bytes received so far make of the request; `ended`: the
    // client will send nothing more.
    void Judge(bool ended) {
        if (m_received.size() < kHeaderBytes) {
            if (ended)
                Drop();
            return;
        }
        const quint32 length = qFromBigEndian<quint32>(m_received.constData());
        if (length == 0 || length > kMaxRequestBytes) {
            Drop();
            return;
        }
        const qint64 total = kHeaderBytes + static_cast<qint64>(length);
        if (m_received.size() > total) {
            Drop(); // one request per connection
            return;
        }
        if (m_received.size() < total) {
            if (ended)
                Drop(); // the rest never comes
            return;
        }
        m_complete = true;
        m_limit.stop();
        // A client that closed its side has nothing more to say; it still
        // has the request carried out.
        m_notifier.setEnabled(!ended);
        m_alive.start(kAliveIntervalMs);
        // Carried out from the event loop, not inside this notification: the
        // handler may run a modal loop in which this connection is freed.
        const QByteArray request = m_received.mid(kHeaderBytes);
        m_received = QByteArray();
        QMetaObject::invokeMethod(
            &m_server,
            [server = &m_server, connection = QPointer<Connection>(this), request] {
                if (connection != nullptr)
                    server->CarryOut(connection, request);
            },
            Qt::QueuedConnection);
    }

    // Sends a short line; a client that has gone is dropped.
    void Tell(const char* line) {
        int error = 0;
        if (m_socket.IsOpen() &&
            m_socket.Send(line, static_cast<qint64>(std::strlen(line)), error) < 0 &&
            error != EAGAIN)
            Drop();
    }

    void Drop() {
        m_notifier.setEnabled(false);
        m_limit.stop();
        m_alive.stop();
        m_socket.Close();
        Uncount();
        deleteLater();
    }

    void Uncount() {
        if (m_counted)
            --m_server.m_connections;
        m_counted = false;
    }

    CShellRequestServer& m_server;
    CUnixSocket m_socket;
    QSocketNotifier m_notifier; // after m_socket: gone before the descriptor closes
    QTimer m_limit;             // for receiving the request
    QTimer m_alive;             // "WAIT" while the request is carried out
    QByteArray m_received;
    bool m_complete = false; // the request has arrived whole
    bool m_counted = true;   // in m_server.m_connections
};

CShellRequestServer::CShellRequestServer(QObject* parent) : QObject(parent) {}

CShellRequestServer::~CShellRequestServer() {
    Close();
}

QString CShellRequestServer::SocketPathFor(const QString& serviceName, const QString& topic) {
    if (!IsPlainName(serviceName) || !IsPlainName(topic))
        return {};
    const QString socketName = serviceName + QLatin1Char('.') + topic;
    for (const RuntimeFolder& folder : RuntimeFolderCandidates(serviceName)) {
        if (folder.ours) {
            QDir().mkpath(QFileInfo(folder.path).path());
            // Fails harmlessly when the folder exists; whoever made it, the
            // check below decides whether it can be trusted.
            mkdir(QFile::encodeName(folder.path).constData(), 0700);
        }
        const QString path = folder.path + QLatin1Char('/') + socketName;
        if (IsPrivateFolder(folder.path) && CUnixSocket::FitsAddress(path))
            return path;
    }
    return {};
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
    // gone.
    const QByteArray native = QFile::encodeName(path);
    unlink(native.constData());
    CUnixSocket listener = CUnixSocket::Open();
    if (!listener.IsOpen() || listener.Listen(path, kListenBacklog) != 0) {
        unlink(native.constData());
        return ListenResult::Failed;
    }
    m_listener = std::move(listener);
    m_socketPath = path;
    m_listenerNotifier =
        std::make_unique<QSocketNotifier>(m_listener.Descriptor(), QSocketNotifier::Read);
    connect(m_listenerNotifier.get(), &QSocketNotifier::activated, this,
            &CShellRequestServer::OnNewConnection);
    m_lock = std::move(lock);
    return ListenResult::Listening;
}

bool CShellRequestServer::OwnerLives(const QString& socketPath) {
    return CLockFile::IsHeldByAnyone(LockPathOf(socketPath));
}

void CShellRequestServer::Close() {
    qDeleteAll(findChildren<Connection*>(Qt::FindDirectChildrenOnly));
    m_listenerNotifier.reset();
    if (m_listener.IsOpen()) {
        unlink(QFile::encodeName(m_socketPath).constData());
        m_listener.Close();
        m_socketPath.clear();
    }
    // The socket goes first: whoever takes the lock next finds the name free.
    m_lock.reset();
}

void CShellRequestServer::OnNewConnection() {
    for (;;) {
        int error = 0;
        CUnixSocket socket = m_listener.Accept(error);
        if (!socket.IsOpen()) {
            if (error != EAGAIN && error != EWOULDBLOCK) {
                // Out of descriptors or memory: the connections wait in the
                // queue until some are free again.
                m_listenerNotifier->setEnabled(false);
                QTimer::singleShot(
                    kAcceptPauseMs, m_listenerNotifier.get(),
                    [notifier = m_listenerNotifier.get()] { notifier->setEnabled(true); });
            }
            return;
        }
        uid_t peer = 0;
        if (!socket.PeerUser(peer) || peer != geteuid())
            continue; // closed before a byte is read
        if (m_connections >= kMaxConnections) {
            // Nothing is read: the client may send its request again later.
            socket.Send("BUSY\n", 5, error);
            continue;
        }
        // What came with the connection is read at once; the request is
        // carried out later (Connection::Judge).
        (new Connection(std::move(socket), *this))->OnReadable();
    }
}

void CShellRequestServer::CarryOut(Connection* connection, const QByteArray& request) {
    std::vector<ShellCommand> commands;
    bool done = CShellCommandParser::Parse(
        std::string_view(request.constData(), static_cast<std::size_t>(request.size())), commands);
    if (!done)
        commands.clear(); // all or nothing

    // The handler may run a modal loop, in which the client can go away and
    // this server can be destroyed (with its handler): only these guards
    // and the copy of the handler are touched after it.
    const QPointer<CShellRequestServer> self(this);
    const QPointer<Connection> client(connection);
    const Handler handler = m_handler;
    for (const ShellCommand& command : commands) {
        QStringList arguments;
        for (const std::string& argument : command.arguments)
            arguments << CFileName::FromNative(argument);
        const QString verb = QString::fromStdString(command.verb);
        emit commandReceived(verb, arguments);
        if (self == nullptr)
            return;
        if (handler && !handler(verb, arguments))
            done = false;
        if (self == nullptr)
            return;
    }
    if (client != nullptr)
        client->Answer(done);
}

} // namespace dravontile
