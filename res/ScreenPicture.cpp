#include "res/ScreenPicture.h"

#include <QResource>
#include <QString>
#include <QtEndian>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace dravontile::res {

namespace {

// The bytes of resource `path` as the resource system holds them, when it
// holds them uncompressed; else empty.
struct StoredBytes {
    const uchar* data = nullptr;
    qint64 size = 0;
};

StoredBytes UncompressedBytes(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.data() == nullptr || resource.size() <= 0)
        return {};
    return {resource.data(), resource.size()};
}

} // namespace

QImage ScreenPicture(const char* path) {
    const auto [bytes, size] = UncompressedBytes(path);
    // BITMAPFILEHEADER (14 bytes), then BITMAPINFOHEADER (40 bytes).
    constexpr qint64 headersSize = 14 + 40;
    if (bytes == nullptr || size < headersSize || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage();
    const auto pixelsOffset = qFromLittleEndian<std::uint32_t>(bytes + 10);
    const auto width = qFromLittleEndian<std::int32_t>(bytes + 18);
    const auto height = qFromLittleEndian<std::int32_t>(bytes + 22);
    const auto bitsPerPixel = qFromLittleEndian<std::uint16_t>(bytes + 28);
    const auto compression = qFromLittleEndian<std::uint32_t>(bytes + 30);
    // A negative height marks rows stored top down.
    if (bitsPerPixel != 32 || compression != 0 || width <= 0 || width > 0x4000 || height >= 0 ||
        height < -0x4000 || pixelsOffset < headersSize)
        return QImage();
    const qint64 stride = qint64(width) * 4;
    if (pixelsOffset + stride * -qint64(height) > size)
        return QImage();
    return QImage(bytes + pixelsOffset, width, -height, stride, QImage::Format_RGB32);
}

void ReleaseScreenPicture(const char* path) {
    const auto [bytes, size] = UncompressedBytes(path);
    if (bytes == nullptr)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(bytes);
    const auto end = first + static_cast<std::uintptr_t>(size);
    // Only constant bytes of a loaded file may be dropped: they read back
    // from the file. (A resource registered from memory would read back as
    // zeros.)
    Dl_info firstInfo{};
    Dl_info lastInfo{};
    if (dladdr(bytes, &firstInfo) == 0 ||
        dladdr(reinterpret_cast<const void*>(end - 1), &lastInfo) == 0 ||
        firstInfo.dli_fbase != lastInfo.dli_fbase)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (first + page - 1) / page * page;
    const std::uintptr_t to = end / page * page;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

} // namespace dravontile::res
