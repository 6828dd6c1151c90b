/*
 * Connects a stream to a descriptor through one array, used as put or get area, with m_error as a
 * latch: once it is set, no further read or write is tried.
 */
#include "cli/FileDescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace dravontile {

CFileDescriptorBuffer::CFileDescriptorBuffer(int descriptor) : m_descriptor(descriptor) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CFileDescriptorBuffer::~CFileDescriptorBuffer() {
    Drain(); // the caller has flushed already when it wants to know the result
}

bool CFileDescriptorBuffer::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (m_error == 0 && next < end) {
        const ssize_t written = ::write(m_descriptor, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            // A signal interrupted the call before anything was written; m_error stays 0 and the
            // loop tries again.
            if (errno != EINTR)
                m_error = errno;
            continue;
        }
        // write may take only part: of 100 bytes it may accept 60, and the next round sends the
        // other 40.
        next += written;
    }
    // The area is emptied after a failure too, which drops the unsent bytes.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

CFileDescriptorBuffer::int_type CFileDescriptorBuffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    // An eof argument asks only for draining; a real character always fits, as the buffer is now
    // empty.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CFileDescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

CFileDescriptorBuffer::int_type CFileDescriptorBuffer::underflow() {
    if (gptr() != nullptr && gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (m_error != 0)
        return traits_type::eof();
    for (;;) {
        const ssize_t got = ::read(m_descriptor, m_buffer.data(), m_buffer.size());
        if (got > 0) {
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
            return traits_type::to_int_type(m_buffer.front());
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_error = errno;
        // Unlike an error, the end of input is not remembered: a later call reads again.
        return traits_type::eof();
    }
}

} // namespace dravontile
