/*
 * Checks CIniFormat against QSettings as the reference for the INI text. The first test gives one
 * section, name and value to both writers, compares the bytes, then feeds the text from QSettings
 * to CIniFormat::Read. The second starts from lines written by hand and asks both readers for the
 * value. Each case works in a temporary folder of its own, so no settings carry over from one row
 * to the next.
 */
#include "framework/platform/IniFormat.h"
#include "FileBytes.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dravontile {

namespace {

// One value in a section of its own, written by QSettings and by CIniFormat:
// the two texts are the same, and each reads back as the value. (A value
// holding a NUL, which QSettings writes as "@String(...)", is the one
// exception: CIniFormat writes "\0", which both read back the same.)
TEST(IniFormatTest, SameTextAsQSettingsBothWays) {
    // The control characters are split over several literals because a hex escape in C++ takes
    // every hex digit that follows: "\x01a" would be the one character 0x1A, not 0x01 and an a.
    const struct {
        const char* what;
        QString section;
        QString name;
        QString value;
    } rows[] = {
        {"plain", "Recent File List", "File1", "/home/anna/a.dvn"},
        {"separators", "S", "k", "a=b; c, d"},
        {"blanks at the ends", "S", " k ", "  v  "},
        {"escapes", "S", "k", "tab\there\nline \"q\" back\\slash\r"},
        {"control characters", "S", "k",
         QString::fromUtf16(u"\x01"
                            "a\x1f"
                            "9\x7f")},
        {"non-ASCII", "Réglages", "Fichier☕", "/home/zoë/café ☕ 😀.dvn"},
        {"leading at sign", "S", "k", "@Variant(x)"},
        {"percent", "100%", "%41", "%U0041"},
        {"brackets and hash", "[a]]", "#k", ";v"},
        {"empty value", "S", "k", ""},
        {"top level", "General", "k", "v"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir folder;
        const QString path = folder.filePath("q.conf");
        {
            QSettings settings(path, QSettings::IniFormat);
            // QSettings writes a key without a group under [General], so the top-level row passes
            // the bare name; a group spelled General would come out as [%General].
            settings.setValue(row.section == "General" ? row.name : row.section + '/' + row.name,
                              row.value);
            settings.sync();
            ASSERT_EQ(settings.status(), QSettings::NoError);
        }
        const QByteArray byQSettings = test::ReadBytes(path);

        QByteArray ours;
        CIniFormat::AppendSectionLine(ours, row.section);
        CIniFormat::AppendValueLine(ours, row.name, row.value);
        EXPECT_EQ(ours, byQSettings);

        int entries = 0;
        EXPECT_TRUE(CIniFormat::Read(
            byQSettings, [&](const QString& section, const QString& name, const QString& value) {
                ++entries;
                EXPECT_EQ(section, row.section);
                EXPECT_EQ(name, row.name);
                EXPECT_EQ(value, row.value);
            }));
        // Exactly one call: with none, the checks inside the callback would not run and the row
        // would pass.
        EXPECT_EQ(entries, 1);
    }
}

// What hand-written lines mean, as QSettings reads them.
TEST(IniFormatTest, ReadsHandWrittenLinesAsQSettingsDoes) {
    const struct {
        const char* line;
        const char* value;
    } rows[] = {
        {"k=  a b  ", "a b"},
        {"k=a ; comment", "a"},
        {"k=\"a ; b\" ; comment", "a ; b"},
        {"k=a , b,c", "a,b,c"},
        {"k=\\x41\\101\\q", "AA"},
        {"k=@@at", "@at"},
        {"k=\"  quoted  \"", "  quoted  "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        QTemporaryDir folder;
        const QByteArray text = QByteArray("[S]\n") + row.line + "\n";
        test::WriteBytes(folder.filePath("h.conf"), text);
        const QSettings settings(folder.filePath("h.conf"), QSettings::IniFormat);
        const QVariant byQSettings = settings.value("S/k");
        // QSettings turns an unquoted comma into a list: "a , b,c" comes back as a, b and c
        // without the blanks, and is joined to "a,b,c" to match the single string from CIniFormat.
        EXPECT_EQ(byQSettings.typeId() == QMetaType::QStringList
                      ? byQSettings.toStringList().join(',')
                      : byQSettings.toString(),
                  row.value);
        // A start value that no row expects tells a callback that was not called from an empty
        // value.
        QString ours = "<none>";
        CIniFormat::Read(
            text, [&](const QString&, const QString&, const QString& value) { ours = value; });
        EXPECT_EQ(ours, row.value);
    }
}

} // namespace

} // namespace dravontile
