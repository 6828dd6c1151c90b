/*
 * Encodes indexed pictures as BMP, ICO and PNG files. The palette BMP and the icons share one
 * routine that builds info header, colour table and 4-bit rows, while the screen BMP and PNG go
 * through a true-colour QImage. BMP and ICO files are assembled whole in memory, because their
 * headers state sizes and offsets, and are then written in one call.
 */
#include "ImageWriters.h"

#include "FileAccess.h"
#include "Palette.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravontile::pictures {

namespace {

// Shifts put the low byte first whatever the byte order of the build machine.
void Append16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
void Append32(std::string& out, std::uint32_t value) {
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

// BITMAPINFOHEADER: uncompressed, 72 dots per inch; a negative `height`
// marks rows stored top down.
void AppendInfoHeader(std::string& out, int width, int height, std::uint16_t bitsPerPixel,
                      std::uint32_t imageBytes, std::uint32_t coloursUsed) {
    // The header states its own length first: 40 bytes.
    Append32(out, 40);
    Append32(out, static_cast<std::uint32_t>(width));
    // The cast keeps the two's complement bits, so -317 is stored as 0xFFFFFEC3 and reads back as
    // negative.
    Append32(out, static_cast<std::uint32_t>(height));
    Append16(out, 1); // planes
    Append16(out, bitsPerPixel);
    Append32(out, 0); // uncompressed
    Append32(out, imageBytes);
    // The unit is pixels per metre: 72 / 0.0254 is about 2835.
    Append32(out, 2835); // 72 dots per inch
    Append32(out, 2835);
    Append32(out, coloursUsed);
    Append32(out, 0);
}

// BITMAPINFOHEADER, 16-entry palette and the 4-bit rows, bottom row first,
// each padded to 4 bytes. `headerHeight` is twice the height in icons.
std::string DeviceIndependentBitmap(const IndexedPicture& picture, int headerHeight,
                                    bool withMask) {
    // Rounds the row's bits up to whole 32-bit words: 520 pixels take 2080 bits, 65 words, 260
    // bytes; 17 pixels take 68 bits, 3 words, 12 bytes.
    const int colourStride = ((picture.width * 4 + 31) / 32) * 4;
    const int maskStride = ((picture.width + 31) / 32) * 4;
    const int imageBytes =
        colourStride * picture.height + (withMask ? maskStride * picture.height : 0);
    std::string out;
    AppendInfoHeader(out, picture.width, headerHeight, 4, static_cast<std::uint32_t>(imageBytes),
                     16);
    // Colour table entries are stored blue, green, red, then a zero byte.
    for (const PaletteColour& colour : Palette) {
        out += static_cast<char>(qBlue(colour.rgb));
        out += static_cast<char>(qGreen(colour.rgb));
        out += static_cast<char>(qRed(colour.rgb));
        out += '\0';
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(colourStride), '\0');
        for (int x = 0; x < picture.width; ++x) {
            // Under a mask a transparent pixel must be black: the icon's colour bits are XORed
            // onto the screen, and zero leaves it unchanged. Without a mask, silver stands in for
            // the background.
            const int index =
                picture.At(x, y) == Transparent ? (withMask ? Black : Silver) : picture.At(x, y);
            // Two pixels share a byte, the left one in the high half: indices 3 and 10 give 0x3A.
            row[static_cast<std::size_t>(x / 2)] |=
                static_cast<char>(x % 2 == 0 ? index << 4 : index);
        }
        out += row;
    }
    if (withMask) {
        for (int y = picture.height - 1; y >= 0; --y) {
            std::string row(static_cast<std::size_t>(maskStride), '\0');
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y) == Transparent) {
                    // A set mask bit means transparent, leftmost pixel in the top bit: x = 10 sets
                    // 0x20 in byte 1.
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
                }
            }
            out += row;
        }
    }
    return out;
}

// Palette pixels get full alpha. Transparent ones become fully clear or, when `transparent` is
// false, opaque silver.
QImage ToImage(const IndexedPicture& picture, bool transparent) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int index = picture.At(x, y);
            image.setPixel(x, y,
                           index == Transparent
                               ? (transparent ? 0u : (0xFF000000u | Palette[Silver].rgb))
                               : 0xFF000000u | Palette[static_cast<std::size_t>(index)].rgb);
        }
    }
    return image;
}

} // namespace

void WriteBmp(const QString& path, const IndexedPicture& picture) {
    const std::string dib = DeviceIndependentBitmap(picture, picture.height, false);
    std::string out = "BM";
    Append32(out, static_cast<std::uint32_t>(14 + dib.size()));
    Append32(out, 0);
    // The pixels start at byte 118, after both headers and the 64-byte colour table.
    Append32(out, 14 + 40 + 16 * 4);
    WriteFile(path, out + dib);
}

void WriteScreenBmp(const QString& path, const IndexedPicture& picture) {
    constexpr std::uint32_t headersSize = 14 + 40;
    // Rows of 4-byte pixels need no padding: 520 x 317 gives 659360 bytes.
    const auto imageBytes = static_cast<std::uint32_t>(picture.width * picture.height * 4);
    std::string out = "BM";
    Append32(out, headersSize + imageBytes);
    Append32(out, 0);
    Append32(out, headersSize);
    AppendInfoHeader(out, picture.width, -picture.height, 32, imageBytes, 0);
    const QImage image = ToImage(picture, false);
    // Rows go top down to match the negative height, and each opaque pixel is stored whole as
    // 0xFFRRGGBB, since ScreenPicture uses these bytes in place.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            Append32(out, image.pixel(x, y));
    }
    WriteFile(path, out);
}

void WriteIco(const QString& path, const std::vector<IndexedPicture>& images) {
    std::string header;
    Append16(header, 0);
    Append16(header, 1); // icon
    Append16(header, static_cast<unsigned>(images.size()));
    std::string data;
    // Image data follows the 6-byte header and one 16-byte entry per image, so with two images the
    // first starts at byte 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const IndexedPicture& image : images) {
        // The doubled height counts the colour rows and the mask rows together; the directory
        // entry below gives the real height.
        const std::string dib = DeviceIndependentBitmap(image, image.height * 2, true);
        header += static_cast<char>(image.width);
        header += static_cast<char>(image.height);
        header += static_cast<char>(16); // colours
        header += '\0';
        Append16(header, 1);
        Append16(header, 4);
        Append32(header, static_cast<std::uint32_t>(dib.size()));
        Append32(header, offset);
        offset += static_cast<std::uint32_t>(dib.size());
        data += dib;
    }
    WriteFile(path, header + data);
}

void WritePng(const QString& path, const IndexedPicture& picture, bool transparent) {
    if (!ToImage(picture, transparent).save(path, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(path));
    }
}

} // namespace dravontile::pictures
