#pragma once

// Receives the desktop's file requests for a running program: the role that
// DDE with service <program name> and topic "system" plays elsewhere.
//
// Transport: a Unix domain stream socket named "<service>.<topic>" in the
// user's private runtime folder (see SocketPathFor), served without blocking
// and watched by the event loop (QSocketNotifier). Only the same user can
// reach it: the folder must belong to the user with no access for others, the
// socket file is made user-only, and the peer's user id (SO_PEERCRED) must
// equal ours or the connection is cut before a byte is read.
//
// Wire format, one request per connection:
//   client -> server: 4-byte big-endian length N (1..kMaxRequestBytes),
//                     then N bytes of command text (CShellCommandParser syntax)
//   server -> client: "WAIT\n" every kAliveIntervalMs while the request is
//                     being carried out (none when that is done sooner), then
//                     "OK\n" once every command has been carried out,
//                     "ERROR\n" when the text did not parse (nothing is then
//                     carried out) or a command could not be carried out,
//                     "BUSY\n" at once, with nothing read, when kMaxConnections
//                     are being served already (the client may try again)
// A request that is oversized, carries bytes beyond its length, or is not
// complete within kRequestTimeoutMs is dropped and the connection closed,
// with no command emitted. At most kMaxConnections are served at once, and
// no more than one request's bytes are ever read from a connection. The
// time limit covers receiving the request only: carrying it out may take as
// long as the user takes (a message box, the Print dialog), and the answer
// waits for it.
//
// A request is carried out from the event loop once it has arrived whole,
// never inside the socket's notification: for each command, in order, the
// server emits commandReceived and then calls the handler (SetHandler), which
// carries the command out and tells whether that worked; every command of a
// request is carried out even when an earlier one failed. Without a handler a
// command counts as carried out. Paths are decoded as the file system holds
// them (CFileName::FromNative). The handler may run a modal loop, in which
// the client may go away (its connection is then freed) and the server may
// be closed or destroyed: nothing freed meanwhile is touched afterwards, and
// the commands still to come of a request whose server is gone are not
// carried out.
//
// One server per name: a lock file beside the socket ("<socket>.lock", an
// open-file-description lock held from Listen until Close or the end of the
// process) decides who serves. Whoever holds it owns the socket; nobody else
// removes or replaces it, however busy its owner is. A socket file with no
// live owner behind it is stale and is replaced. The lock file itself stays.
//
// Ownership: the server owns its connections; destroying it closes them,
// removes the socket file and gives the lock up.

#include "framework/platform/LockFile.h"
#include "framework/platform/UnixSocket.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace dravontile {

class CShellRequestServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxRequestBytes = 64 * 1024;
    static constexpr int kRequestTimeoutMs = 2000;
    static constexpr int kMaxConnections = 16;
    // Room in the system's queue for a burst of launchers: each gets in and
    // hears "BUSY" rather than finding the door shut.
    static constexpr int kListenBacklog = 512;
    static constexpr int kAliveIntervalMs = 1000;

    enum class ListenResult {
        Listening,      // this process now serves the requests
        AlreadyRunning, // another live program answers at the socket
        Failed          // no private folder, or the socket cannot be made
    };

    explicit CShellRequestServer(QObject* parent = nullptr);
    ~CShellRequestServer() override;

    // Starts serving "<serviceName>.<topic>": takes the lock, then replaces
    // any socket file left by a program that is gone. AlreadyRunning when
    // another server (in any process) holds the lock; its socket is untouched.
    ListenResult Listen(const QString& serviceName,
                        const QString& topic = QStringLiteral("system"));
    void Close();

    // True while some server holds the lock of the socket at `socketPath`
    // (a program owns it and answers, or soon will). Takes no lock itself.
    static bool OwnerLives(const QString& socketPath);

    // Full path of the socket for a service and topic, in the first private
    // folder of: $XDG_RUNTIME_DIR; /tmp/<service>-<uid>; <cache>/<service>-<uid>
    // (<cache>: $XDG_CACHE_HOME, else ~/.cache), for when someone else took the
    // one in /tmp. A folder is private when it is a real folder of this user
    // that nobody else may enter; the two fallbacks are created (mode 0700)
    // when missing. Empty when no private folder is available, the path is
    // too long for a socket, or the service or topic name holds a character
    // other than letters, digits, '.', '_' and '-'.
    static QString SocketPathFor(const QString& serviceName, const QString& topic);

    // Carries out one command; false when it could not be carried out (the
    // request is then answered "ERROR\n"). It may run a modal loop.
    using Handler = std::function<bool(const QString& verb, const QStringList& arguments)>;
    void SetHandler(Handler handler) { m_handler = std::move(handler); }

signals:
    void commandReceived(const QString& verb, const QStringList& arguments);

private:
    class Connection;

    // Accepts every connection waiting at the socket.
    void OnNewConnection();
    // Carries out the request that arrived whole on `connection` and answers.
    void CarryOut(Connection* connection, const QByteArray& request);

    CUnixSocket m_listener;
    std::unique_ptr<QSocketNotifier> m_listenerNotifier;
    QString m_socketPath; // while listening
    Handler m_handler;
    int m_connections = 0;
    std::unique_ptr<CLockFile> m_lock; // held while this server owns the name
};

} // namespace dravontile
