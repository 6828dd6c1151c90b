// PictureMaker: turns the program's pixel art (text, one character per pixel)
// into the image files that the resource system embeds, and composes the
// splash picture from primitives and a pixel font kept as text.
//
//   PictureMaker <pictures folder> <output folder>
//
// Writes icon128.ico, icon129.ico (32 x 32 and 16 x 16, 4 bits per pixel with
// a transparency mask), icon128-32.png, icon128-16.png, icon129-32.png,
// icon129-16.png, toolbar128.bmp, splash102.bmp (uncompressed, 4 bits per
// pixel), PNG copies of the two bitmaps, and splash102-screen.bmp, the
// splash picture in the screen's pixel format (WriteScreenBmp). For the desktop's icon theme, the
// two icons' designs also as shapes: icon128.svg, icon129.svg and PNGs
// icon128-<n>.png, icon129-<n>.png for n = 22, 24, 48, 64, 128, 256, 512
// (16 and 32 are the pixel art's). The output depends only on the input
// files: no system font, no time stamp.

#include "ImageWriters.h"
#include "IndexedPicture.h"
#include "PixelArt.h"
#include "PixelFont.h"
#include "ScalableIcons.h"
#include "Splash.h"

#include <QString>

#include <cstdio>

using namespace dravontile::pictures;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: PictureMaker <pictures folder> <output folder>\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    for (const char* name : {"icon128", "icon129"}) {
        const IndexedPicture large =
            ReadPixelArt(in + QLatin1String(name) + QStringLiteral("-32.txt"), 32, 32);
        const IndexedPicture small =
            ReadPixelArt(in + QLatin1String(name) + QStringLiteral("-16.txt"), 16, 16);
        WriteIco(out + QLatin1String(name) + QStringLiteral(".ico"), {large, small});
        WritePng(out + QLatin1String(name) + QStringLiteral("-32.png"), large, true);
        WritePng(out + QLatin1String(name) + QStringLiteral("-16.png"), small, true);
    }

    WriteScalableIcon(out, "icon128", ProgramIconShapes());
    WriteScalableIcon(out, "icon129", DocumentIconShapes());

    const IndexedPicture toolbar = ReadPixelArt(in + QStringLiteral("toolbar128.txt"), 128, 15);
    WriteBmp(out + QStringLiteral("toolbar128.bmp"), toolbar);
    WritePng(out + QStringLiteral("toolbar128.png"), toolbar, false);

    const IndexedPicture splash = ComposeSplash(ReadFont(in + QStringLiteral("font.txt")));
    WriteBmp(out + QStringLiteral("splash102.bmp"), splash);
    WriteScreenBmp(out + QStringLiteral("splash102-screen.bmp"), splash);
    WritePng(out + QStringLiteral("splash102.png"), splash, false);
    return 0;
}
