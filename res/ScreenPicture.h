#pragma once

#include <QImage>

namespace dravontile::res {

// The picture of the bitmap at Qt resource `path`, read in place: a
// Format_RGB32 image over the resource's own bytes, neither copied nor
// decoded, valid for the whole process. The bitmap must be stored
// uncompressed in the resource system, with 32 bits per pixel, rows top down
// and each pixel the 0xffRRGGBB word of its colour (the pictures tool's
// screen bitmaps). A null image when `path` names no such bitmap.
QImage ScreenPicture(const char* path);

// Gives the memory of the picture ScreenPicture(path) reads back to the
// system once it has been drawn: its pages are dropped from the process
// (they stay in the file cache) and read in again, unchanged, when it is
// next drawn. So a picture on screen is not held twice, in the program and
// in the window's backing store. Nothing unless `path` names an
// uncompressed resource compiled into a loaded file (constant data, which
// reads back from the file).
void ReleaseScreenPicture(const char* path);

} // namespace dravontile::res
