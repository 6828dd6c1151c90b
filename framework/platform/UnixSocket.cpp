#include "framework/platform/UnixSocket.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace dravontile {

namespace {

// False when `path` does not fit sun_path with its terminating NUL.
bool MakeAddress(const QString& path, sockaddr_un& address) {
    const QByteArray native = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<std::size_t>(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return true;
}

} // namespace

CUnixSocket CUnixSocket::Open() {
    return CUnixSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

CUnixSocket::~CUnixSocket() {
    Close();
}

CUnixSocket::CUnixSocket(CUnixSocket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

CUnixSocket& CUnixSocket::operator=(CUnixSocket&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

void CUnixSocket::Close() {
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

bool CUnixSocket::FitsAddress(const QString& path) {
    sockaddr_un address{};
    return MakeAddress(path, address);
}

int CUnixSocket::Listen(const QString& path, int backlog) {
    sockaddr_un address{};
    if (!MakeAddress(path, address))
        return ENAMETOOLONG;
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno;
    // The folder is private already; the file's own mode keeps the socket
    // the user's should the folder ever be opened up.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(m_descriptor, backlog) != 0)
        return errno;
    return 0;
}

CUnixSocket CUnixSocket::Accept(int& error) {
    for (;;) {
        const int descriptor =
            ::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0)
            return CUnixSocket(descriptor);
        // A connection that went before it was taken is no error of ours.
        if (errno != EINTR && errno != ECONNABORTED) {
            error = errno;
            return CUnixSocket();
        }
    }
}

int CUnixSocket::Connect(const QString& path) {
    sockaddr_un address{};
    if (!MakeAddress(path, address))
        return ENAMETOOLONG;
    while (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
           0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

bool CUnixSocket::PeerUser(uid_t& user) const {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(m_descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return false;
    user = credentials.uid;
    return true;
}

qint64 CUnixSocket::Receive(char* data, qint64 size, int& error) {
    for (;;) {
        const ssize_t got = ::recv(m_descriptor, data, static_cast<std::size_t>(size), 0);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

qint64 CUnixSocket::Send(const char* data, qint64 size, int& error) {
    for (;;) {
        const ssize_t sent =
            ::send(m_descriptor, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent >= 0)
            return sent;
        if (errno != EINTR) {
            error = errno;
            return -1;
        }
    }
}

bool CUnixSocket::WaitFor(short events, int timeoutMs) const {
    pollfd watched{m_descriptor, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, timeoutMs);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true; // the next call reports the error
    }
}

} // namespace dravontile
