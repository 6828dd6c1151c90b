#pragma once

#include <array>
#include <streambuf>

namespace dravontile {

// A stream buffer on an open file descriptor (standard input or output) that
// keeps the cause of the first failed read or write. Unlike the standard
// streams it tells a closed pipe, a full disk and a folder on standard input
// apart, so the command line can report each as such.
//
// Writes are buffered (kBufferBytes) and reach the descriptor when the buffer
// fills or on pubsync (std::ostream::flush); after a failure nothing more is
// written and every write fails. A read error ends the input as end of file
// does, with Error() telling which. One buffer serves either reading or
// writing, not both. The descriptor is neither owned nor closed.
class CFileDescriptorBuffer : public std::streambuf {
public:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    explicit CFileDescriptorBuffer(int descriptor);
    ~CFileDescriptorBuffer() override;
    CFileDescriptorBuffer(const CFileDescriptorBuffer&) = delete;
    CFileDescriptorBuffer& operator=(const CFileDescriptorBuffer&) = delete;

    // The errno of the first failed read or write, 0 while none failed.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    int_type underflow() override;

private:
    // Writes what is buffered; false (with m_error set) when that failed.
    bool Drain();

    int m_descriptor;
    int m_error = 0;
    std::array<char, kBufferBytes> m_buffer{};
};

} // namespace dravontile
