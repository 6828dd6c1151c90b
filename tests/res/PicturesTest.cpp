// The embedded pictures: sizes, colour depth, file headers.

#include "res/Resources.h"
#include "res/ScreenPicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <gtest/gtest.h>

namespace dravontile {

namespace {

// Counts the distinct colours that can be seen. Fully transparent pixels are left out, because the
// colour values stored under them would otherwise add to the count. A null image has no rows and
// gives 0.
int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) != 0) {
                colours.insert(pixel);
            }
        }
    }
    return static_cast<int>(colours.size());
}

// A failed open is reported without ending the test, since ASSERT can't be used in a function that
// returns a value. The result is then empty, so callers check the size before they index into it.
QByteArray Contents(const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Reads two bytes, low byte first: 0x80 0x02 gives 0x0280 = 640. The casts keep a byte of 0x80 or
// more from turning negative where char is signed and filling the upper bits. The caller makes
// sure that offset + 1 is inside the array.
unsigned Little16(const QByteArray& bytes, int offset) {
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1])
                                                           << 8;
}

TEST(Pictures, LoadWithTheirSizesAndAtMostSixteenColours) {
    const struct {
        const char* path;
        int width, height;
    } cases[] = {
        {res::ToolBar128BitmapPath, 128, 15}, {res::Splash102BitmapPath, 520, 317},
        {res::Icon128Png32Path, 32, 32},      {res::Icon128Png16Path, 16, 16},
        {res::Icon129Png32Path, 32, 32},      {res::Icon129Png16Path, 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QImage image(QString::fromLatin1(c.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_LE(ColourCount(image), 16);
        EXPECT_GE(ColourCount(image), 3) << "not blank";
    }
}

TEST(Pictures, BitmapsAreUncompressedFourBitsPerPixel) {
    for (const char* path : {res::ToolBar128BitmapPath, res::Splash102BitmapPath}) {
        SCOPED_TRACE(path);
        const QByteArray bytes = Contents(path);
        // The 14-byte file header and the 40-byte info header make 54 bytes, which covers the
        // offsets read below.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(Little16(bytes, 28), 4u) << "bits per pixel";
        // The compression field is 32 bits wide, put together from two halves; the shift binds
        // tighter than the |. Zero means uncompressed.
        EXPECT_EQ(Little16(bytes, 30) | Little16(bytes, 32) << 16, 0u) << "compression";
    }
}

TEST(Pictures, TheSplashScreenFormIsBitmap102ReadInPlace) {
    const QImage screen = res::ScreenPicture(res::Splash102ScreenPath);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen.format(), QImage::Format_RGB32);
    EXPECT_EQ(screen.size(), QSize(520, 317));
    // Equal addresses prove that the pixels were not copied. They start after the 54 header bytes,
    // and as QImage keeps its top row first, the file has to store its rows from the top down.
    EXPECT_EQ(screen.constBits(),
              QResource(QStringLiteral(":/res/splash102-screen.bmp")).data() + 54)
        << "over the resource's bytes";
    const QImage bitmap = QImage(QString::fromLatin1(res::Splash102BitmapPath));
    ASSERT_FALSE(bitmap.isNull());
    // Images of different formats are unequal in Qt, so the four-bit picture is converted before
    // the comparison.
    EXPECT_EQ(screen, bitmap.convertToFormat(QImage::Format_RGB32));
}

TEST(Pictures, AReleasedScreenPictureReadsBackUnchanged) {
    const QImage screen = res::ScreenPicture(res::Splash102ScreenPath);
    ASSERT_FALSE(screen.isNull());
    // A deep copy with memory of its own. A plain assignment would share the pixels of the screen
    // picture, and the comparison after the release would prove nothing.
    const QImage before = screen.copy();
    res::ReleaseScreenPicture(res::Splash102ScreenPath);
    EXPECT_EQ(screen, before);
    // Compressed, missing: nothing to release, and nothing changes.
    const QImage bitmap(QString::fromLatin1(res::Splash102BitmapPath));
    res::ReleaseScreenPicture(res::Splash102BitmapPath);
    res::ReleaseScreenPicture(":/res/no-such-picture.bmp");
    EXPECT_EQ(QImage(QString::fromLatin1(res::Splash102BitmapPath)), bitmap);
}

TEST(Pictures, OnlyScreenBitmapsReadInPlace) {
    for (const char* path : {res::Splash102BitmapPath, res::ToolBar128BitmapPath, res::Icon128Path,
                             ":/res/no-such-picture.bmp"}) {
        SCOPED_TRACE(path);
        // Four-bit bitmaps, an icon file and an unknown path all give a null image, which callers
        // have to test for.
        EXPECT_TRUE(res::ScreenPicture(path).isNull());
    }
}

TEST(Pictures, IconsHoldA32AndA16PixelImage) {
    for (const char* path : {res::Icon128Path, res::Icon129Path}) {
        SCOPED_TRACE(path);
        const QByteArray bytes = Contents(path);
        // An icon file starts with 6 bytes of header, the image count at offset 4, followed by 16
        // bytes for each image. The second entry therefore starts at 6 + 16 = 22, and the first
        // byte of an entry is the image's width.
        ASSERT_GE(bytes.size(), 6 + 2 * 16);
        EXPECT_EQ(Little16(bytes, 4), 2u) << "image count";
        EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 32u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 16u);
        EXPECT_EQ(Little16(bytes, 6 + 6), 4u) << "bits per pixel of the first image";

        QImageReader reader(QString::fromLatin1(path));
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.imageCount(), 2);
        const QImage first = reader.read();
        EXPECT_EQ(first.size(), QSize(32, 32));
        EXPECT_TRUE(first.hasAlphaChannel()) << "the background is transparent";
        // The bottom left corner lies outside the drawing, so it shows whether the transparency
        // survived decoding.
        EXPECT_EQ(qAlpha(first.pixel(0, 31)), 0);
    }
}

} // namespace

} // namespace dravontile
