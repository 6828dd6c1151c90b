/*
 * Checks how CFileName carries file names between the bytes on disk and QString, including bytes
 * that are not UTF-8. The first tests are pure conversions: bytes to name and back, text for
 * display, and file URLs. The FileNameOnDisk tests need a real folder, because absolute, canonical
 * and dialog names depend on the current folder, on links and on which files exist.
 */
#include "framework/platform/FileName.h"
#include "NativeFolder.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

namespace {

// Lone surrogates U+DC80-U+DCFF stand for the bytes that are not UTF-8.
TEST(FileNameTest, EveryByteStringMapsToOneNameAndBack) {
    // A bad byte is added to 0xDC00: E9 becomes U+DCE9, shown as U+FFFD. An invalid sequence is
    // mapped byte by byte, so ED A0 80 gives three units, and C0 AF must not become a slash, or
    // the way back would yield the single byte 2F.
    const struct {
        const char* what;
        QByteArray bytes;
        QStringView name;
        QStringView shown;
        bool text;
    } rows[] = {
        {"ASCII", "/cases/Smith.dvn", u"/cases/Smith.dvn", u"/cases/Smith.dvn", true},
        {"UTF-8", "Zo\xC3\xAB.dvn", u"Zo\x00EB.dvn", u"Zo\x00EB.dvn", true},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", u"\xD83D\xDE00", true},
        {"Latin-1 byte", "caf\xE9.dvn", u"caf\xDCE9.dvn", u"caf\xFFFD.dvn", false},
        {"byte FF", "bad\xFF", u"bad\xDCFF", u"bad\xFFFD", false},
        {"stray continuation byte", "\x80", u"\xDC80", u"\xFFFD", false},
        {"overlong slash", "\xC0\xAF", u"\xDCC0\xDCAF", u"\xFFFD\xFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80", u"\xFFFD\xFFFD\xFFFD", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80",
         u"\xFFFD\xFFFD\xFFFD\xFFFD", false},
        {"cut-off sequence at the end", "x\xE2\x82", u"x\xDCE2\xDC82", u"x\xFFFD\xFFFD", false},
        {"cut-off sequence before ASCII", "\xE2\x82z", u"\xDCE2\xDC82z", u"\xFFFD\xFFFDz", false},
        {"text after a bad byte", "\xFF\xC3\xAB", u"\xDCFF\x00EB", u"\xFFFD\x00EB", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CFileName::FromNative(row.bytes), row.name.toString());
        EXPECT_EQ(CFileName::ToNative(row.name), row.bytes);
        EXPECT_EQ(CFileName::ForDisplay(row.name.toString()), row.shown.toString());
        EXPECT_EQ(CFileName::IsText(row.name), row.text);
    }
}

// Strings FromNative never makes still give bytes, as Qt would.
TEST(FileNameTest, OtherLoneSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(CFileName::ToNative(u"a\xD800z"), QByteArray("a\xEF\xBF\xBDz"));
    EXPECT_EQ(CFileName::ToNative(u"\xDC7F"), QByteArray("\xEF\xBF\xBD"));
    EXPECT_EQ(CFileName::ForDisplay(QStringView(u"a\xD800z").toString()),
              QStringView(u"a\xFFFDz").toString());
}

TEST(FileNameTest, UrlsCarryEveryByte) {
    // An empty host or localhost yields a path; another host, another scheme or no scheme yields
    // an empty name.
    const struct {
        const char* url;
        QStringView path;
    } rows[] = {
        {"file:///tmp/bad%FFname.dvn", u"/tmp/bad\xDCFFname.dvn"},
        {"file:///tmp/Zo%C3%AB%20K.dvn", u"/tmp/Zo\x00EB K.dvn"},
        {"file://localhost/tmp/a.dvn", u"/tmp/a.dvn"},
        {"https://example.org/a.dvn", u""},
        {"file://server/share/a.dvn", u""},
        {"relative.dvn", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(CFileName::FromUrl(QUrl(QString::fromLatin1(row.url))), row.path.toString());
    }
    const QString stored =
        CFileName::ToUrlText(QStringView(u"/tmp/bad\xDCFFname \x00E9.dvn").toString());
    EXPECT_EQ(stored, "file:///tmp/bad%FFname%20%C3%A9.dvn");
    EXPECT_EQ(CFileName::FromUrl(QUrl(stored, QUrl::StrictMode)),
              QStringView(u"/tmp/bad\xDCFFname \x00E9.dvn").toString());
}

class FileNameOnDisk : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }
    void TearDown() override { ASSERT_EQ(::chdir(m_oldFolder.constData()), 0); }

    void Make(const QByteArray& name, bool folder = false) const { m_folder.Make(name, folder); }
    QString In(QStringView name) const { return m_folder.Path() + u'/' + name.toString(); }

    CNativeFolder m_folder;
    QByteArray m_native = m_folder.Native();
    // Taken before a test changes the current folder, which belongs to the whole process; TearDown
    // returns there before m_folder is destroyed.
    QByteArray m_oldFolder = QFile::encodeName(QDir::currentPath());
};

TEST_F(FileNameOnDisk, AbsoluteAndCanonicalKeepTheBytes) {
    Make("d\xFF", true);
    Make("d\xFF/a.dvn");
    // The target is relative, so it is resolved from the folder that holds the link, not from the
    // current one.
    ASSERT_EQ(::symlink("d\xFF/a.dvn", (m_native + "/link\xE9").constData()), 0);
    ASSERT_EQ(::chdir((m_native + "/d\xFF").constData()), 0);

    EXPECT_EQ(CFileName::Absolute("a.dvn"), In(u"d\xDCFF/a.dvn"));
    // No x exists here: the dots are resolved in the text alone, without asking the disk.
    EXPECT_EQ(CFileName::Absolute("./x/../b.dvn"), In(u"d\xDCFF/b.dvn"));
    EXPECT_EQ(CFileName::Absolute("/x/./y/../z.dvn"), "/x/z.dvn");
    EXPECT_EQ(CFileName::Absolute(""), "");
    EXPECT_EQ(CFileName::Canonical(In(u"link\xDCE9")), In(u"d\xDCFF/a.dvn"));
    EXPECT_EQ(CFileName::Canonical(In(u"d\xDCFF/missing.dvn")), "");
}

// Qt's file dialog lists "caf\xE9.dvn" as "caf\uFFFD.dvn".
TEST_F(FileNameOnDisk, ANameChosenInTheFileDialogFindsItsFile) {
    Make("caf\xE9.dvn");
    Make("a\xE8");
    Make("a\xE9");
    Make("d\xFF", true);
    Make("plain.dvn");
    const struct {
        const char* what;
        QString shown;
        QString meant;
    } rows[] = {
        {"one file shown so", In(u"caf\xFFFD.dvn"), In(u"caf\xDCE9.dvn")},
        {"a new file in a folder shown so", In(u"d\xFFFD/new.dvn"), In(u"d\xDCFF/new.dvn")},
        {"two files shown so: none is guessed", In(u"a\xFFFD"), In(u"a\xFFFD")},
        {"no file shown so", In(u"b\xFFFD"), In(u"b\xFFFD")},
        {"a plain name", In(u"plain.dvn"), In(u"plain.dvn")},
        {"a plain new name", In(u"new.dvn"), In(u"new.dvn")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CFileName::FromDialog(row.shown), row.meant);
    }
}

} // namespace

} // namespace dravontile
