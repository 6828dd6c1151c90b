#include "res/ScreenPicture.h"

#include <QResource>
#include <QString>
#include <QtEndian>

#include <cstdint>

namespace dravontile::res {

QImage ScreenPicture(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const uchar* bytes = resource.data();
    const qint64 size = resource.size();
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

} // namespace dravontile::res
