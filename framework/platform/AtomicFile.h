#pragma once

#include <QByteArray>
#include <QString>

namespace dravontile {

// Writing a file whole or not at all: the content goes to a temporary file
// beside the target, which then replaces it, so a crash or a full disk never
// leaves a half-written file where a good one stood.
class CAtomicFile {
public:
    // Writes `content` to `path`, making its folder first. False when the
    // folder or the file could not be written; a file that stood at `path`
    // is then left as it was.
    static bool Write(const QString& path, const QByteArray& content);
};

} // namespace dravontile
