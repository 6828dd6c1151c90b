#pragma once

// The tool's file access. Every failure ends the tool: a message on standard
// error and exit status 1, so that the build step fails.

#include <QString>
#include <QStringList>

#include <string>

namespace dravontile::pictures {

// Writes "PictureMaker: <message>" to standard error and exits with status 1.
[[noreturn]] void Fail(const QString& message);

// The lines of the text file `path`, without their line ends.
QStringList ReadLines(const QString& path);

// Writes `bytes` to `path`, replacing what it held.
void WriteFile(const QString& path, const std::string& bytes);

} // namespace dravontile::pictures
