#include "framework/platform/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

namespace {

bool IsImpossibleName(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)) || path.endsWith(u'/'))
        return true;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= PATH_MAX)
        return true;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    return name.size() > NAME_MAX;
}

void Fill(CFileException* error, const CFileException& value) {
    if (error != nullptr)
        *error = value;
}

// QSaveFile reports a failure without its errno. The cause is found again by
// looking, without changing anything, at the folder the file goes to. The
// look may come a moment after the failure; it only picks the message.
CFileException ExplainWriteFailure(const QString& path, int errnoAfterFailure) {
    const auto writing = CFileException::Direction::writing;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0) {
        const int cause = errno == ENOENT ? ENOTDIR : errno; // a folder is missing
        return CFileException::FromOsError(cause, path, writing);
    }
    if (!S_ISDIR(status.st_mode))
        return CFileException::FromOsError(ENOTDIR, path, writing);
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return CFileException::FromOsError(errno, path, writing);
    CFileException guess = CFileException::FromOsError(errnoAfterFailure, path, writing);
    if (guess.GetCause() == CFileException::none)
        guess = CFileException(CFileException::genericException, 0, path, writing);
    return guess;
}

} // namespace

bool CDocumentFile::WriteWhole(const QString& path, const QByteArray& contents,
                               CFileException* error) {
    const auto writing = CFileException::Direction::writing;
    if (IsImpossibleName(path)) {
        Fill(error, CFileException(CFileException::invalidFileName, EINVAL, path, writing));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            Fill(error, CFileException::FromOsError(EISDIR, path, writing));
            return false;
        }
        // A device or named pipe is never replaced by a regular file (as a
        // superuser could otherwise do to /dev/null).
        if (!S_ISREG(status.st_mode)) {
            Fill(error, CFileException::FromOsError(EACCES, path, writing));
            return false;
        }
        // A read-only file is not silently replaced just because its folder
        // is writable. A file with no write permission bit at all counts as
        // read-only also for a user whom the bits do not bind (the superuser,
        // for whom access() allows everything).
        if (::access(native.constData(), W_OK) != 0) {
            Fill(error, CFileException::FromOsError(errno, path, writing));
            return false;
        }
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            Fill(error, CFileException::FromOsError(EACCES, path, writing));
            return false;
        }
    }

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        Fill(error, ExplainWriteFailure(path, errno));
        return false;
    }
    if (file.write(contents) != contents.size()) {
        const int cause = errno;
        file.cancelWriting();
        file.commit(); // only removes the temporary file
        Fill(error, ExplainWriteFailure(path, cause));
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        int cause = errno;
        if (CFileException::OsErrorToCause(cause) == CFileException::none &&
            file.error() == QFileDevice::ResourceError)
            cause = ENOSPC;
        Fill(error, ExplainWriteFailure(path, cause));
        return false;
    }
    return true;
}

bool CDocumentFile::WriteWholeInNewFolders(const QString& path, const QByteArray& contents,
                                           CFileException* error) {
    if (!IsImpossibleName(path))
        QDir().mkpath(QFileInfo(path).absolutePath()); // a failure shows in the write
    return WriteWhole(path, contents, error);
}

bool CDocumentFile::OpenForReading(const QString& path, QFile& file, CFileException* error) {
    if (IsImpossibleName(path)) {
        Fill(error, CFileException(CFileException::invalidFileName, EINVAL, path));
        return false;
    }
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        Fill(error, CFileException::FromOsError(errno, path));
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int cause = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(fd);
        Fill(error, CFileException::FromOsError(cause, path));
        return false;
    }
    // Reads, if a caller ever makes any, wait as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Fill(error, CFileException(CFileException::genericException, 0, path));
        return false;
    }
    return true;
}

QString CDocumentFile::ProposedFileName(const QString& title, const QString& extension) {
    qsizetype cut = title.size();
    for (QChar stop : {u' ', u'#', u'%', u';', u'/', u'\\'}) {
        const qsizetype at = title.indexOf(stop);
        if (at >= 0 && at < cut)
            cut = at;
    }
    if (cut == 0)
        return QString();
    return title.first(cut) + extension;
}

} // namespace dravontile
