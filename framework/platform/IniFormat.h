#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace dravontile {

// QSettings' INI format (QSettings::IniFormat) read from and written to bytes
// in memory. QSettings itself reads and writes only files, so parsing through
// it needs a temporary copy of the text, and a full temporary folder would
// make a good settings file read as empty.
//
// Reading follows QSettings' rules, one line at a time:
//   - a UTF-8 byte-order mark at the very start is no part of the text;
//   - a line is ended by "\n" or "\r" ("\r\n" gives an empty line between);
//   - blank lines and lines starting with ";" are skipped;
//   - "[name]" starts a section; "[General]" (in any case) is the values
//     outside any section, which Read reports under the section "General";
//     a name is unescaped as below, and text after the "]" is ignored;
//   - "name=value": the name is everything before the first "=" outside a
//     quoted stretch, its blanks at the end dropped; "%XX" and "%UXXXX"
//     (hexadecimal) stand for one character and "\" for "/";
//   - the value ends at a ";" outside a quoted stretch; a quote mark opens or
//     closes such a stretch and is dropped; blanks at either end of an
//     unquoted stretch are dropped; "\a \b \f \n \r \t \v \" \? \' \\",
//     "\x" followed by hexadecimal digits and "\" followed by octal digits
//     stand for one character, and "\" before any other character drops
//     both; a "," outside quotes separates the items of a list, which Read
//     gives joined again at the commas without the blanks beside them;
//     "@@" at the start stands for "@". QSettings' typed values
//     ("@Variant(...)", "@ByteArray(...)") are read as their text.
// A line that is not one of these (no "=") is skipped without harm. A line
// holding a NUL byte or bytes that are not UTF-8 is damage: it is skipped,
// and so is a section line with no "]" together with the values under it
// (their section is not known). Continuation lines (a "\" at the end of a
// line, a quoted stretch over a line break) are not joined: QSettings never
// writes them.
//
// Writing gives exactly QSettings' own text for the same values: names
// escaped as above (letters, digits, "_", "-" and "." as themselves), a
// value in quotes when it holds "=", ";" or "," or has a blank at either
// end, a backslash, quote mark and control character escaped, every other
// character as UTF-8.
class CIniFormat {
public:
    // The values outside any section.
    static const QString& TopLevelSection();

    // Called for every value line, in the order of the file.
    using EntryHandler =
        std::function<void(const QString& section, const QString& name, const QString& value)>;

    // Reads `text`, calling `entry` for each value. Returns false when some
    // of it was damage (see above).
    static bool Read(QByteArrayView text, const EntryHandler& entry);

    // Appends "[section]\n" (after a blank line when `out` is not empty);
    // TopLevelSection() or any spelling of "General" gives "[General]".
    static void AppendSectionLine(QByteArray& out, const QString& section);
    // Appends "name=value\n".
    static void AppendValueLine(QByteArray& out, const QString& name, const QString& value);
};

} // namespace dravontile
