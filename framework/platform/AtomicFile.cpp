/*
 * Makes the target's parent folders, then writes through QSaveFile, where commit() is reached only
 * after a complete write and alone replaces the target.
 */
#include "framework/platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace dravontile {

bool CAtomicFile::Write(const QString& path, const QByteArray& content) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

} // namespace dravontile
