#include "framework/platform/DocumentFile.h"

#include "framework/platform/FileName.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

namespace {

bool IsImpossibleName(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0)) || path.endsWith(u'/'))
        return true;
    const QByteArray native = CFileName::ToNative(path);
    if (native.size() >= PATH_MAX)
        return true;
    return native.size() - (native.lastIndexOf('/') + 1) > NAME_MAX;
}

void Fill(CFileException* error, const CFileException& value) {
    if (error != nullptr)
        *error = value;
}

// 0 when this user may write the existing file `native` (with `status`, its
// stat()), else the errno that says why not. A file with no write permission
// bit at all counts as read-only also for a user whom the bits do not bind
// (the superuser, for whom access() allows everything).
int WriteDenied(const QByteArray& native, const struct stat& status) {
    if (::access(native.constData(), W_OK) != 0)
        return errno;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

// The folder part of a native path ("." for a bare name).
QByteArray FolderOf(const QByteArray& native) {
    const qsizetype slash = native.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : native.first(slash);
}

// The cause of a failed write as the user should hear it: a missing folder
// on the way is a bad path rather than a missing file, and a folder that may
// not be written is named as such whatever step failed first.
CFileException ExplainWriteFailure(const QString& path, int errnoAfterFailure) {
    const auto writing = CFileException::Direction::writing;
    const QByteArray folder = FolderOf(CFileName::ToNative(CFileName::Absolute(path)));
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

// The file a save to `native` replaces: symbolic links followed to their
// final target (which need not exist yet), up to a depth past which the name
// itself is written.
QByteArray FinalTarget(const QByteArray& native) {
    constexpr int kMaxLinks = 40; // the kernel's own limit
    QByteArray target = native;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        struct stat status {};
        if (::lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(target.constData(), link.data(), link.size());
        if (length <= 0 || length >= link.size())
            return target;
        link.truncate(length);
        target = link.startsWith('/') ? link : FolderOf(target) + '/' + link;
    }
    return native;
}

bool WriteAll(int fd, const QByteArray& contents) {
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t written =
            ::write(fd, contents.constData() + done, static_cast<size_t>(contents.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// The temporary file a save writes before it takes the file's place:
//     "." + the file's name (its first 200 bytes) + ".tmp-" + 8 random
//     characters of [0-9a-z]
// e.g. ".case.dvn.tmp-x0byu7ua". Only a name of this form is ever taken for
// one left behind by a save that never ended (see RemoveStaleTemporaries).
constexpr char kTemporaryInfix[] = ".tmp-";
constexpr int kTemporaryRandomLength = 8;
// A temporary file untouched for this long is no save in progress.
constexpr int kStaleTemporarySeconds = 60;

QByteArray TemporaryName(const QByteArray& name) {
    QByteArray random(kTemporaryRandomLength, '0');
    quint64 bits = QRandomGenerator::global()->generate64();
    for (char& digit : random) {
        digit = "0123456789abcdefghijklmnopqrstuvwxyz"[bits % 36];
        bits /= 36;
    }
    return '.' + name.first(std::min<qsizetype>(name.size(), 200)) + kTemporaryInfix + random;
}

bool IsTemporaryName(const char* entry) {
    const QByteArrayView name(entry);
    const qsizetype suffix = qsizetype(sizeof kTemporaryInfix - 1) + kTemporaryRandomLength;
    if (name.size() < 2 + suffix || name[0] != '.' ||
        !name.sliced(name.size() - suffix).startsWith(kTemporaryInfix))
        return false;
    return std::all_of(name.end() - kTemporaryRandomLength, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Deletes from `folder` the temporary files of saves that never ended (the
// program was killed while writing): regular files of this user, named as
// TemporaryName makes them, unchanged for kStaleTemporarySeconds. Nothing
// else is touched, and a failure changes nothing for the save.
void RemoveStaleTemporaries(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    const time_t before = ::time(nullptr) - kStaleTemporarySeconds;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_mtime < before)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Writes `contents` to a new hidden file beside `target` and renames it over
// `target`. Returns 0, or the errno of the step that failed, having removed
// the new file. A new file gets the permissions 0666 less the umask; a
// replaced one keeps its own. After a save, stale temporary files of earlier
// saves in the folder go.
int ReplaceWhole(const QByteArray& target, const QByteArray& contents) {
    const QByteArray folder = FolderOf(target);
    const QByteArray name = target.sliced(target.lastIndexOf('/') + 1);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + '/' + TemporaryName(name);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    struct stat old {};
    bool ok = ::stat(target.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, contents) && ::fsync(fd) == 0;
    int cause = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok)
        ::unlink(temporary.constData());
    else
        RemoveStaleTemporaries(folder);
    return cause;
}

// Makes every missing folder on the way to and including `folder`. A failure
// shows in the write that follows.
void MakeFolders(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray step = slash < 0 ? folder : folder.first(slash);
        if (::mkdir(step.constData(), 0777) != 0 && errno != EEXIST)
            return;
        if (slash < 0)
            return;
    }
}

} // namespace

bool CDocumentFile::WriteWhole(const QString& path, const QByteArray& contents,
                               CFileException* error) {
    const auto writing = CFileException::Direction::writing;
    if (IsImpossibleName(path)) {
        Fill(error, CFileException(CFileException::invalidFileName, EINVAL, path, writing));
        return false;
    }
    const QByteArray native = CFileName::ToNative(path);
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
        // is writable.
        if (const int denied = WriteDenied(native, status); denied != 0) {
            Fill(error, CFileException::FromOsError(denied, path, writing));
            return false;
        }
    }

    const int cause = ReplaceWhole(FinalTarget(native), contents);
    if (cause != 0) {
        Fill(error, ExplainWriteFailure(path, cause));
        return false;
    }
    return true;
}

bool CDocumentFile::WriteWholeInNewFolders(const QString& path, const QByteArray& contents,
                                           CFileException* error) {
    if (!IsImpossibleName(path))
        MakeFolders(FolderOf(CFileName::ToNative(CFileName::Absolute(path))));
    return WriteWhole(path, contents, error);
}

bool CDocumentFile::IsWritableFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QByteArray native = CFileName::ToNative(path);
    struct stat status {};
    return ::stat(native.constData(), &status) == 0 && WriteDenied(native, status) == 0;
}

bool CDocumentFile::OpenForReading(const QString& path, QFile& file, CFileException* error) {
    if (IsImpossibleName(path)) {
        Fill(error, CFileException(CFileException::invalidFileName, EINVAL, path));
        return false;
    }
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd =
        ::open(CFileName::ToNative(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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
