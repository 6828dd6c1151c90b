/*
 * Takes or probes a write lock on a whole file with fcntl's open-file-description commands; the
 * lock lasts as long as the constructor's descriptor stays open.
 */
#include "framework/platform/LockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dravontile {

namespace {

// The zeroed start and length cover the file to its end however far it grows, and these commands
// require a zero l_pid.
struct flock WholeFileWriteLock() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

CLockFile::CLockFile(const QByteArray& native) {
    m_descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_descriptor < 0)
        return;
    struct flock lock = WholeFileWriteLock();
    if (::fcntl(m_descriptor, F_OFD_SETLK, &lock) == 0) {
        m_state = State::Held;
        return;
    }
    // Decided before the close, which may change errno.
    m_state = errno == EAGAIN || errno == EACCES ? State::Taken : State::Failed;
    ::close(m_descriptor);
    m_descriptor = -1;
}

CLockFile::~CLockFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool CLockFile::IsHeldByAnyone(const QByteArray& native) {
    const int descriptor = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    struct flock lock = WholeFileWriteLock();
    // The kernel overwrites the request with a conflicting lock, or sets l_type to F_UNLCK when
    // there is none.
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

} // namespace dravontile
