#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

class QUrl;

namespace dravontile {

// File names as the file system holds them: any bytes but "/" and NUL, most
// often UTF-8 text but not always (a name made on an older system, copied
// from a Windows share, unpacked from an archive). Qt decodes a name that is
// not UTF-8 with replacement characters and cannot find the file again; here
// the mapping loses nothing.
//
// A name is held in a QString: its UTF-8 sequences as the characters they
// encode, and each byte that is not part of one (a byte 0x80-0xFF) as the
// lone surrogate U+DC80-U+DCFF. Valid UTF-8 never decodes to a lone
// surrogate, so the mapping is one-to-one: ToNative(FromNative(b)) == b for
// every byte string b. Everything that reaches the file system (open, stat,
// rename, a request to another process) goes through ToNative; anything
// shown to the user goes through ForDisplay.
class CFileName {
public:
    // The name `bytes` from the file system (argv, a directory entry, a
    // percent-decoded URL), losing nothing.
    static QString FromNative(QByteArrayView bytes);
    // A program's arguments after its name (argv[1] to argv[argc - 1]), each
    // decoded as FromNative. Not QCoreApplication::arguments(), which decodes
    // a file name that is not UTF-8 with replacement characters.
    static QStringList FromArguments(int argc, const char* const* argv);
    // The bytes to hand the file system. Lone surrogates that FromNative would
    // never make (outside U+DC80-U+DCFF) become U+FFFD, as in Qt.
    static QByteArray ToNative(QStringView name);
    // The name as text: each byte that is not UTF-8 (each lone surrogate)
    // shown as U+FFFD.
    static QString ForDisplay(const QString& name);
    // Whether the name is text throughout (no byte that is not UTF-8), so
    // that Qt's own file functions and settings may be given it as it is.
    static bool IsText(QStringView name);

    // `path` made absolute against the current folder (read as bytes) and
    // cleaned of "." and ".." and doubled slashes, like
    // QFileInfo::absoluteFilePath. Empty for an empty path.
    static QString Absolute(const QString& path);
    // The path with every symbolic link resolved (realpath), or empty when it
    // does not exist or cannot be resolved.
    static QString Canonical(const QString& path);

    // The local file a "file:" URL names (no host, or "localhost"), its
    // percent-encoded bytes decoded as FromNative does; empty for any other URL.
    static QString FromUrl(const QUrl& url);
    // The "file://" URL of an absolute path, every byte that is not plain
    // ASCII percent-encoded: plain text that any settings file holds.
    static QString ToUrlText(const QString& path);

    // The file a file dialog means by `shown`. Qt's dialogs list a name that is
    // not UTF-8 with replacement characters, and that text names no file.
    // Each part of the path that does not exist and carries U+FFFD is looked
    // up in its folder among the names Qt would show the same way; when
    // exactly one matches, it stands for the part. Otherwise `shown` is
    // returned as it was (its message then names what the user chose).
    static QString FromDialog(const QString& shown);
};

} // namespace dravontile
