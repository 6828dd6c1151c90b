/*
 * Turns INI text held in memory into a stream of section, name and value callbacks, and appends
 * section and value lines to a byte buffer. Read cuts the bytes into lines, finds the delimiters
 * while a line is still escaped, and then decodes the parts with UnescapeKey and UnescapeValue.
 * AppendSectionLine and AppendValueLine go the other way through AppendEscapedKey and
 * AppendEscapedValue, with one table of letter escapes serving both directions. Nothing is kept
 * between calls, so a caller that writes must append a section's line before the values that
 * belong to it.
 */
#include "framework/platform/IniFormat.h"

#include <QStringDecoder>

namespace dravontile {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The one-letter escapes of a value: "\n" is a line break.
constexpr struct {
    // Both directions scan this table, so a pair added here is written as well as read.
    char letter;
    char16_t meant;
} kEscapes[] = {{'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'}, {'r', u'\r'},
                {'t', u'\t'}, {'v', u'\v'}, {'"', u'"'},  {'\\', u'\\'}};

// The character "\<code>" stands for, or a null one when none.
QChar EscapedCharacter(char16_t code) {
    // These two are accepted on reading but stay out of the table, since EscapeLetter would
    // otherwise escape them on writing.
    if (code == u'?' || code == u'\'')
        return QChar(code);
    for (const auto& escape : kEscapes) {
        if (code == static_cast<char16_t>(escape.letter))
            return QChar(escape.meant);
    }
    // No table entry means U+0000, so a null character is free to say "not a letter escape". The
    // "0" of "\0" ends here too, and UnescapeValue then reads it as octal.
    return QChar();
}

// The letter that escapes `ch` in a value ('n' for a line break), or 0.
char EscapeLetter(char16_t ch) {
    for (const auto& escape : kEscapes) {
        if (ch == escape.meant)
            return escape.letter;
    }
    return 0;
}

bool IsBlank(QChar ch) {
    return ch == u' ' || ch == u'\t';
}

int HexValue(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool IsGeneral(QStringView name) {
    return name.compare(u"General", Qt::CaseInsensitive) == 0;
}

void AppendCodePoint(QString& out, char32_t value) {
    // A surrogate given by number goes in as a single unit, so two such escapes in a row can form
    // a pair.
    if (value <= 0xFFFF)
        out += QChar(static_cast<char16_t>(value));
    else if (value <= 0x10FFFF)
        out += QStringView(QChar::fromUcs4(value));
    else
        out += QChar(QChar::ReplacementCharacter);
}

// A name: "%XX" and "%UXXXX" are one character, "\" is "/".
QString UnescapeKey(QStringView key) {
    // For example "a%20b" gives "a b" and "%U20AC" gives U+20AC, while the "%" of "50%" stays
    // because no digits follow it.
    QString result;
    result.reserve(key.size());
    for (qsizetype i = 0; i < key.size();) {
        const QChar ch = key[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch == u'%' && i + 1 < key.size()) {
            const bool wide = key[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= key.size()) {
                char16_t value = 0;
                bool ok = true;
                for (qsizetype d = first; d < first + digits && ok; ++d) {
                    const int digit = HexValue(key[d]);
                    ok = digit >= 0;
                    // A bad digit adds -1 here without effect: ok is false by then, so the loop
                    // ends and the value is not used.
                    value = static_cast<char16_t>(value * 16 + digit);
                }
                if (ok) {
                    result += QChar(value);
                    i = first + digits;
                    continue;
                }
            }
        }
        // A "%" without its full set of digits also lands here and is kept; the characters after
        // it are then read in the normal way.
        result += ch;
        ++i;
    }
    return result;
}

// A value (the text after "=" up to its end or its comment), with the items
// of a list joined at the commas.
QString UnescapeValue(QStringView text) {
    // The text ` a , " b "` shows the two kinds of item. The first gathers "a " and loses its
    // blank at the comma, the blank after the comma is skipped, and the quoted item keeps both of
    // its blanks, so the result is "a, b ".
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    const qsizetype size = text.size();
    bool inQuotes = false;
    bool itemQuoted = false;
    // Blanks at the end of an unquoted item are dropped, but not those that
    // came from an escape or a quoted stretch: only those after this point.
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < size && IsBlank(text[i]))
            ++i;
        // The limit now lies behind the comma or quoted stretch just handled, so a later chop
        // cannot reach back into it.
        chopLimit = result.size();
    };
    const auto chopBlanks = [&] {
        qsizetype end = result.size();
        while (end > chopLimit && IsBlank(result[end - 1]))
            --end;
        result.truncate(end);
    };
    skipBlanks();
    while (i < size) {
        const QChar ch = text[i];
        if (ch == u'\\') {
            // A lone "\" at the very end of the text is dropped.
            if (++i >= size)
                break;
            const char16_t code = text[i++].unicode();
            if (const QChar meant = EscapedCharacter(code); !meant.isNull()) {
                result += meant;
                chopLimit = result.size();
                continue;
            }
            // "\x" and hexadecimal digits, "\" and octal digits; any other
            // escaped character is dropped with its "\".
            const int base = code == u'x' ? 16 : code >= u'0' && code <= u'7' ? 8 : 0;
            const auto digit = [&](QChar c) {
                const int value = HexValue(c);
                return value < base ? value : -1;
            };
            if (base == 8)
                --i; // the first digit is the code itself
            // The run of digits has no maximum length: "\101" is read as 1, 0, 1 in base 8 and
            // gives 65, an "A". "\x" with no digit after it adds nothing.
            if (base != 0 && i < size && digit(text[i]) >= 0) {
                char32_t value = 0;
                while (i < size && digit(text[i]) >= 0)
                    value = value * static_cast<char32_t>(base) +
                            static_cast<char32_t>(digit(text[i++]));
                AppendCodePoint(result, value);
            }
            // Protects a blank that was given by number, such as "\x20", from being chopped.
            chopLimit = result.size();
        } else if (ch == u'"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            // Blanks between a closing quote and the comma are no part of the item: `"a" ,b` gives
            // "a,b".
            if (!inQuotes)
                skipBlanks();
        } else if (ch == u',' && !inQuotes) {
            if (!itemQuoted)
                chopBlanks();
            result += u',';
            itemQuoted = false;
            ++i;
            skipBlanks();
        } else {
            result += ch;
            ++i;
        }
    }
    if (!itemQuoted)
        chopBlanks();
    // Undoes the doubling in AppendValueLine: "@@x" becomes "@x", while "@x" stays as it is.
    if (result.startsWith(QLatin1String("@@")))
        result.remove(0, 1);
    return result;
}

// Works on UTF-16 units and writes pure ASCII: "a b/c" becomes "a%20b\c". A character above U+FFFF
// becomes two "%U" groups, which UnescapeKey puts side by side again as a surrogate pair.
void AppendEscapedKey(QByteArray& out, const QString& key) {
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(ch >> shift) & 0xF];
        }
    }
}

// Appends the value first and adds the quotes afterwards, because the need for them is known only
// at the end. `start` marks where this value begins in `out`, which already holds the name and
// "=".
void AppendEscapedValue(QByteArray& out, const QString& value) {
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // After "\0" or "\xN" a hexadecimal digit would be read as part of the
    // escape: it is escaped too.
    bool escapeNextIfDigit = false;
    QString plain; // the run of characters written as UTF-8
    // Must run before anything is added to `out` directly, or the characters would change order.
    // Converting whole runs also keeps the two halves of a surrogate pair together for toUtf8.
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qch : value) {
        const char16_t ch = qch.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        // U+0001 followed by "f" is written "\x1\x66", as "\x1f" would be read back as one
        // character. The flag stays set after this branch, because "\x66" would swallow a
        // following digit just the same.
        if (escapeNextIfDigit && HexValue(qch) >= 0) {
            flush();
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (ch == u'\0') {
            flush();
            out += "\\0";
            escapeNextIfDigit = true;
        } else if (const char letter = EscapeLetter(ch); letter != 0) {
            flush();
            out += '\\';
            out += letter;
        } else if (ch <= 0x1F) {
            flush();
            out += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfDigit = true;
        } else {
            plain += qch;
        }
    }
    flush();
    // Testing for a space is enough, since a tab has already become "\t". The size check keeps an
    // empty value from being judged by the byte in front of it.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace

const QString& CIniFormat::TopLevelSection() {
    static const QString name = QStringLiteral("General");
    return name;
}

bool CIniFormat::Read(QByteArrayView text, const EntryHandler& entry) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    bool intact = true;
    // Values that come before the first section line belong to the top level.
    QString section = TopLevelSection();
    bool inBrokenSection = false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        // Cutting before decoding is sound because the bytes of a multi-byte UTF-8 sequence are
        // all 0x80 or above and cannot look like a line end.
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView bytes = text.sliced(start, end - start);
        start = end + 1;
        if (bytes.isEmpty())
            continue;
        // Clears the error of an earlier damaged line, which would otherwise make the good lines
        // after it count as damaged.
        decoder.resetState();
        const QString line = decoder.decode(bytes);
        if (decoder.hasError() || bytes.contains('\0')) {
            intact = false;
            continue;
        }
        qsizetype i = 0;
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == u';')
            continue;
        if (line[i] == u'[') {
            const qsizetype close = line.indexOf(u']', i);
            // Set anew by every section line that decodes, so the next one with a "]" ends the
            // skipping.
            inBrokenSection = close < 0;
            if (inBrokenSection) {
                intact = false;
                continue;
            }
            const QStringView name = QStringView(line).sliced(i + 1, close - i - 1).trimmed();
            // "[%General]" is taken for the top level as well. UnescapeKey would keep its "%", as
            // "Ge" is not a pair of hexadecimal digits.
            if (IsGeneral(name) || (name.startsWith(u'%') && IsGeneral(name.sliced(1))))
                section = TopLevelSection();
            else
                section = UnescapeKey(name);
            continue;
        }
        if (inBrokenSection)
            continue;
        qsizetype equals = -1;
        qsizetype valueEnd = line.size();
        bool quoted = false;
        // Scans the escaped text, so that an escaped quote mark does not open a stretch. In
        // `a="x;y" ; note` the first ";" is inside quotes and the second ends the value, leaving
        // `"x;y" ` for UnescapeValue.
        for (qsizetype j = i; j < line.size(); ++j) {
            const QChar ch = line[j];
            if (ch == u'\\') {
                ++j;
            } else if (ch == u'"') {
                quoted = !quoted;
            } else if (ch == u'=' && !quoted && equals < 0) {
                equals = j;
            } else if (ch == u';' && !quoted) {
                valueEnd = j;
                break;
            }
        }
        if (equals < 0)
            continue; // a stray line of a hand-edited file
        qsizetype keyEnd = equals;
        while (keyEnd > i && IsBlank(line[keyEnd - 1]))
            --keyEnd;
        // As in QSettings: the name may name a deeper section ("a\b"), and
        // the first "/" of the whole key ends the section.
        const QString name = UnescapeKey(QStringView(line).sliced(i, keyEnd - i));
        // Under "[s]" the line "a\b=1" makes the key "s/a/b", reported as section "s" and name
        // "a/b". At the top level the same line is reported as section "a" and name "b".
        const QString key = IsGeneral(section) ? name : section + u'/' + name;
        const qsizetype slash = key.indexOf(u'/');
        const QString keySection = slash < 0 ? TopLevelSection() : key.first(slash);
        const QString keyName = slash < 0 ? key : key.sliced(slash + 1);
        // Drops a line such as "=1", which has no name.
        if (keySection.isEmpty() || keyName.isEmpty())
            continue;
        // A name that occurs twice is reported twice; choosing between the values is up to the
        // handler.
        entry(keySection, keyName,
              UnescapeValue(QStringView(line).sliced(equals + 1, valueEnd - equals - 1)));
    }
    return intact;
}

void CIniFormat::AppendSectionLine(QByteArray& out, const QString& section) {
    if (!out.isEmpty())
        out += '\n';
    if (IsGeneral(section)) {
        out += "[General]\n";
        return;
    }
    out += '[';
    AppendEscapedKey(out, section);
    out += "]\n";
}

// A value "@home" is written "@@home", and UnescapeValue takes the extra "@" off again.
void CIniFormat::AppendValueLine(QByteArray& out, const QString& name, const QString& value) {
    AppendEscapedKey(out, name);
    out += '=';
    // A leading "@" would mark one of QSettings' typed values.
    AppendEscapedValue(out, value.startsWith(u'@') ? u'@' + value : value);
    out += '\n';
}

} // namespace dravontile
