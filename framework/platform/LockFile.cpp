/*
 * Takes a write lock on a whole file by retrying a non-blocking request until it succeeds, fails
 * or runs out of time, and can also ask whether such a lock is held. The descriptor stays open
 * exactly as long as the lock is held, so closing it in the destructor is what releases the lock.
 */
#include "framework/platform/LockFile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace dravontile {

namespace {

// The zeroed start and length cover the file to its end however far it grows, and
// open-file-description locks require the zeroed l_pid.
struct flock WholeFileWriteLock() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

CLockFile::CLockFile(const QByteArray& native) : CLockFile(native, 0) {}

CLockFile::CLockFile(const QByteArray& native, int waitMs) {
    m_descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_descriptor < 0)
        return;
    // Polled rather than waited for with F_OFD_SETLKW, which has no time limit.
    constexpr auto kPoll = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        struct flock lock = WholeFileWriteLock();
        if (::fcntl(m_descriptor, F_OFD_SETLK, &lock) == 0) {
            m_state = State::Held;
            return;
        }
        m_state = errno == EAGAIN || errno == EACCES ? State::Taken : State::Failed;
        // With a wait of 0 the deadline has passed after the first try.
        if (m_state != State::Taken || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kPoll);
    }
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
    // F_OFD_GETLK sets l_type to F_UNLCK when nothing stands in the way.
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

} // namespace dravontile
