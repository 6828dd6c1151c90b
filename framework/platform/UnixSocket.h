#pragma once

// A Unix domain stream socket (AF_UNIX, SOCK_STREAM) that never blocks: the
// thin layer under the desktop hand-off's server and client. Every call
// returns at once; a caller that must wait uses WaitFor (the client) or an
// event-loop notifier on Descriptor() (the server).
//
// Ownership: the object owns its descriptor (close-on-exec) and closes it
// when destroyed; it is movable, not copyable. Errors are reported as errno
// values, never by signals: writing to a peer that has gone returns EPIPE
// instead of raising SIGPIPE.

#include <QString>
#include <QtGlobal>

#include <sys/types.h>

namespace dravontile {

class CUnixSocket {
public:
    // A socket not yet connected nor listening; IsOpen() tells whether the
    // system gave one.
    static CUnixSocket Open();

    CUnixSocket() = default;
    ~CUnixSocket();
    CUnixSocket(CUnixSocket&& other) noexcept;
    CUnixSocket& operator=(CUnixSocket&& other) noexcept;
    CUnixSocket(const CUnixSocket&) = delete;
    CUnixSocket& operator=(const CUnixSocket&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }
    void Close();

    // Whether `path` fits a socket address (at most 107 bytes as the file
    // system holds it).
    static bool FitsAddress(const QString& path);

    // Binds to `path` (which must not exist), makes the socket file
    // user-only (0600) and listens with room for `backlog` waiting
    // connections; 0 or the errno of the step that failed.
    int Listen(const QString& path, int backlog);
    // The next waiting connection, not blocking either; a closed socket when
    // none waits or it failed, with `error` set to the errno (EAGAIN: none).
    CUnixSocket Accept(int& error);
    // Connects to the socket at `path`: 0, or the errno (ENOENT, ECONNREFUSED:
    // nobody listens; EAGAIN: the listener's queue is full).
    int Connect(const QString& path);
    // The user id of the process at the other end, as it was when it
    // connected; false when the system cannot say.
    bool PeerUser(uid_t& user) const;

    // Bytes received (> 0), 0 at the end of the stream, -1 with `error` set
    // (EAGAIN: nothing to read now).
    qint64 Receive(char* data, qint64 size, int& error);
    // Bytes sent (>= 0), or -1 with `error` set (EAGAIN: no room now; EPIPE,
    // ECONNRESET: the peer has gone).
    qint64 Send(const char* data, qint64 size, int& error);

    // Waits up to `timeoutMs` (-1: for ever) until the socket can be read
    // (`events` POLLIN) or written (POLLOUT), or has an error or hang-up;
    // false when the time ran out.
    bool WaitFor(short events, int timeoutMs) const;

private:
    explicit CUnixSocket(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

} // namespace dravontile
