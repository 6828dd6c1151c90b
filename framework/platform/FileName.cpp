/*
 * Converts file names between the bytes the system uses and QString without losing bytes that are
 * not UTF-8. FromNative holds such a byte as a lone low surrogate and ToNative turns it back, so a
 * name taken from the system can be handed back to it. The path, URL and argument functions go
 * through this pair. ForDisplay gives up the round trip for readable text, and FromDialog tries to
 * recover the real bytes of a name in which Qt has already put U+FFFD for them.
 */
#include "framework/platform/FileName.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dravontile {

namespace {

// A byte b that is not part of a UTF-8 sequence is held as U+DC00 + b.
constexpr char16_t kEscapeBase = 0xDC00;
// Bytes below 0x80 are valid UTF-8 by themselves and need no escape, so the range starts at 0x80.
// The byte 0xE9 is held as U+DCE9.
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kReplacement = 0xFFFD;

bool IsEscape(char16_t unit) {
    return unit >= kFirstEscape && unit <= kLastEscape;
}

// The code point of the well-formed UTF-8 sequence at bytes[at], or -1 with
// `length` 0 when the byte there does not start one (an overlong form, an
// encoded surrogate, a value past U+10FFFF, a cut-off sequence, a stray
// continuation byte).
char32_t DecodeSequence(QByteArrayView bytes, qsizetype at, int& length) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        length = 0;
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end when a name stops in the
    // middle of a sequence.
    if (at + length > bytes.size()) {
        length = 0;
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Each refused form would break the round trip. C0 AF decodes to 0x2F, below the smallest
    // value 0x80 for two bytes, and would come back as the single byte 2F. ED B2 80 decodes to
    // U+DC80, which ToNative would take for the escaped byte 0x80.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        length = 0;
        return 0;
    }
    return value;
}

void AppendUtf8(QByteArray& out, char32_t value) {
    if (value < 0x80) {
        out.append(static_cast<char>(value));
    } else if (value < 0x800) {
        out.append(static_cast<char>(0xC0 | (value >> 6)));
        out.append(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.append(static_cast<char>(0xE0 | (value >> 12)));
        out.append(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (value >> 18)));
        out.append(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

// The position of the first surrogate at or after `from` that is not half of
// a pair, or -1.
qsizetype NextLoneSurrogate(QStringView name, qsizetype from) {
    for (qsizetype at = from; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() &&
            QChar::isLowSurrogate(name[at + 1].unicode()))
            ++at;
        else if (QChar::isSurrogate(unit))
            return at;
    }
    return -1;
}

// Doubles the buffer for as long as getcwd finds it too small. When getcwd fails for another
// reason, such as a removed folder, relative names are resolved from the root.
QByteArray CurrentFolder() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr)
            return QByteArray(buffer.data());
        if (errno != ERANGE)
            return QByteArray("/");
        buffer.resize(buffer.size() * 2);
    }
}

// Uses lstat so that a symbolic link counts as existing even when its target does not.
bool Exists(const QByteArray& native) {
    struct stat status {};
    return ::lstat(native.constData(), &status) == 0;
}

// The one entry of `folder` that Qt shows as `shown`; empty when none or
// several do.
QByteArray UniqueEntryShownAs(const QByteArray& folder, const QString& shown) {
    // FromDialog passes an empty folder for the first part of a path, which stands for the root.
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(
        ::opendir(folder.isEmpty() ? "/" : folder.constData()), &::closedir);
    if (directory == nullptr)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(directory.get())) {
        const QByteArray name(entry->d_name);
        if (QFile::decodeName(name) == shown) {
            found = name;
            ++matches;
        }
    }
    // Two names that differ only in their undecodable bytes can look the same to Qt. Picking
    // either could open or overwrite the wrong file, so a tie counts as no match.
    return matches == 1 ? found : QByteArray();
}

} // namespace

QString CFileName::FromNative(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            name.append(QChar(lead));
            ++at;
            continue;
        }
        int length = 0;
        const char32_t value = DecodeSequence(bytes, at, length);
        if (length == 0) {
            // Escapes only this one byte and tries again at the next. In E2 82 41 the third byte
            // is no continuation, so the name becomes U+DCE2, U+DC82, "A".
            name.append(QChar(static_cast<char16_t>(kEscapeBase + lead)));
            ++at;
            continue;
        }
        const char32_t units[] = {value};
        name.append(QString::fromUcs4(units, 1));
        at += length;
    }
    return name;
}

QByteArray CFileName::ToNative(QStringView name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        // Pairs must be tested before escapes, because the low half of a real pair can lie in the
        // escape range: U+10080 is D800 DC80.
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() &&
            QChar::isLowSurrogate(name[at + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[at + 1].unicode()));
            ++at;
        } else if (IsEscape(unit)) {
            bytes.append(static_cast<char>(unit - kEscapeBase));
        } else if (QChar::isSurrogate(unit)) {
            // Other lone surrogates stand for no byte and have no UTF-8 form, so the original unit
            // is lost here.
            AppendUtf8(bytes, kReplacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString CFileName::ForDisplay(const QString& name) {
    QString shown = name;
    // One unit replaces one unit, so the positions found stay valid. The result no longer leads
    // back to the file's bytes and must not be used to open it.
    for (qsizetype at = NextLoneSurrogate(shown, 0); at >= 0; at = NextLoneSurrogate(shown, at + 1))
        shown[at] = QChar(kReplacement);
    return shown;
}

bool CFileName::IsText(QStringView name) {
    return NextLoneSurrogate(name, 0) < 0;
}

QStringList CFileName::FromArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FromNative(argv[i]);
    return arguments;
}

QString CFileName::Absolute(const QString& path) {
    if (path.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    // cleanPath works on the text alone: it removes ".." without looking at symbolic links, and
    // also the double slash that arises when the current folder is "/".
    return QDir::cleanPath(FromNative(CurrentFolder()) + u'/' + path);
}

QString CFileName::Canonical(const QString& path) {
    if (path.isEmpty())
        return QString();
    // Given a null buffer, realpath allocates the result with malloc, hence std::free. It fails
    // when a part of the path does not exist, and the result is then empty.
    const std::unique_ptr<char, void (*)(void*)> resolved(
        ::realpath(ToNative(path).constData(), nullptr), &std::free);
    return resolved != nullptr ? FromNative(resolved.get()) : QString();
}

QString CFileName::FromUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return QString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString(); // another machine's file
    // The encoded path is ASCII, so toLatin1 loses nothing, and decoding it to bytes rather than
    // text keeps names that are not UTF-8: "%FF" becomes the byte 0xFF and then U+DCFF.
    return FromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString CFileName::ToUrlText(const QString& path) {
    // Expects an absolute path, whose leading slash ends the empty host part; the first part of a
    // relative one would be read as a host. Slashes stay as they are, and an escaped byte such as
    // U+DCE9 is written as "%E9".
    return QStringLiteral("file://") +
           QString::fromLatin1(ToNative(path).toPercentEncoding(QByteArrayLiteral("/")));
}

QString CFileName::FromDialog(const QString& shown) {
    const QString absolute = Absolute(shown);
    // Without U+FFFD no byte was lost in the dialog, and the name is returned just as it came.
    if (absolute.isEmpty() || !absolute.contains(QChar(kReplacement)))
        return shown;
    QByteArray native;
    bool missing = false; // a part does not exist: the rest is taken as typed
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        const QByteArray typed = native + '/' + ToNative(part);
        // The name as typed comes first, since a file may really have U+FFFD in its name. Once a
        // part is missing this stays false, so nothing below it is looked up.
        const bool exists = !missing && Exists(typed);
        if (!missing && !exists && part.contains(QChar(kReplacement))) {
            const QByteArray entry = UniqueEntryShownAs(native, part);
            if (entry.isEmpty())
                return shown;
            native += '/' + entry;
        } else {
            missing = !exists;
            native = typed;
        }
    }
    return native.isEmpty() ? shown : FromNative(native);
}

} // namespace dravontile
