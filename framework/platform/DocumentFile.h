#pragma once

#include "framework/platform/FileException.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace dravontile {

// The file operations behind a document's Save, Save As and Open, with the
// failure causes the program's messages need (see CFileException). WriteWhole
// is also the one way the program writes any file of its own whole.
class CDocumentFile {
public:
    // Makes `contents` the whole content of the file `path`, replacing any file
    // of that name, or leaves everything as it was.
    //
    // The bytes go to a temporary file in the same folder, are flushed to the
    // disk and only then take the place of the old file in one rename. So a
    // crash, a full disk or any other failure never leaves a damaged or
    // shortened file where a good one stood, and a failed write to a new name
    // leaves no half-made file behind. A symbolic link is followed: the file
    // it points to is replaced. The temporary file is named
    // ".<name>.tmp-<8 characters of [0-9a-z]>"; once a write has succeeded,
    // every file of that form in the folder that belongs to this user and
    // has not changed for a minute is deleted: it was left by a save that
    // was cut short (the program killed while writing). No other file is
    // ever touched.
    //
    // Fails, filling `error` (when not null) with the cause and returning
    // false, when: the name is empty or not a possible file name
    // (invalidFileName); a folder on the way is missing (badPath); `path` is a
    // folder, a device or named pipe, an existing file we may not write or
    // that has no write permission bit at all (read-only for every user, the
    // superuser included), or lies in a folder we may not write
    // (accessDenied); the disk or quota is full (diskFull); or for another
    // cause of the system (see CFileException::OsErrorToCause).
    static bool WriteWhole(const QString& path, const QByteArray& contents,
                           CFileException* error = nullptr);
    // The same, first making whatever folders on the way to `path` are
    // missing (for the program's own files: settings, desktop registration).
    static bool WriteWholeInNewFolders(const QString& path, const QByteArray& contents,
                                       CFileException* error = nullptr);

    // Whether `path` names an existing file that Save may write over as it
    // is: this user may write it, and it has a write permission bit at all
    // (one with none counts as read-only also for the superuser).
    static bool IsWritableFile(const QString& path);

    // Opens `path` for reading into `file` (which must not be open) WITHOUT
    // reading anything: opening costs the same for an empty file and for a
    // file of several gigabytes, whatever its type. A special file such as a
    // named pipe is opened without waiting for a writer. A folder is refused
    // (accessDenied). On failure fills `error` (fileNotFound for a missing
    // file, accessDenied, invalidFileName, ...) and returns false. The caller
    // owns the open file and closes it. The QFile is opened on a descriptor,
    // so its fileName() stays as it was.
    static bool OpenForReading(const QString& path, QFile& file, CFileException* error = nullptr);

    // The file name that Save As proposes for a document never saved:
    // `title` cut at its first blank, "#", "%", ";", "/" or "\", followed by
    // `extension` (with its dot, e.g. ".smp"). "Sample1" gives "Sample1.smp",
    // "Case 12" gives "Case.smp". When nothing of the title is left (it starts
    // with one of those characters) the result is empty: no name is proposed,
    // rather than a hidden file named only by the extension.
    static QString ProposedFileName(const QString& title, const QString& extension);
};

} // namespace dravontile
