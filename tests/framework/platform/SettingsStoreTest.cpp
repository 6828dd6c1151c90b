/*
 * Tests the settings store against real files on disk. Load reads a file into memory and reports
 * its state, the profile calls read and change that view, and Save writes the view back. Update
 * instead applies a change to the file as it is at that moment, under a lock shared with other
 * programs. Much of the code feeds in damaged, oversized or unreadable files and checks three
 * things: what can still be read, whether the file may be written over, and whether a .bak copy is
 * kept.
 */
#include "framework/platform/SettingsStore.h"
#include "FileBytes.h"
#include "framework/platform/LockFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

namespace {

using test::ReadBytes;
using test::WriteBytes;

const QString kCompany = QStringLiteral("Local AppWizard-Generated Applications");
const QString kApplication = QStringLiteral("Dravontile");

// Gives each test a scratch folder of its own, deleted with the fixture. The first test does not
// use it: it works in the configuration folder named by the environment.
class SettingsStoreTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

TEST_F(SettingsStoreTest, LivesInTheUsersConfigurationFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The test run has to set this variable. Without it the default path lies under ~/.config, and
    // the Save and RemoveAll below would act on the settings kept there.
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(CSettingsStore::DefaultFilePath(kCompany, kApplication),
              config + "/Local AppWizard-Generated Applications/Dravontile.conf");

    CSettingsStore store(kCompany, kApplication);
    store.WriteProfileString("Recent File List", "File1", "/home/anna/a.dvn");
    ASSERT_TRUE(store.Save()); // creates the company folder
    EXPECT_TRUE(QFile::exists(config + "/Local AppWizard-Generated Applications/Dravontile.conf"));

    EXPECT_TRUE(store.RemoveAll());
    EXPECT_FALSE(QFile::exists(config + "/Local AppWizard-Generated Applications/Dravontile.conf"));
    // RemoveAll takes the company folder along with the file, so nothing of the program stays
    // behind.
    EXPECT_FALSE(QDir(config + "/Local AppWizard-Generated Applications").exists());
    EXPECT_EQ(CSettingsStore(kCompany, kApplication).Load(), CSettingsStore::LoadResult::Missing);

    // Without $XDG_CONFIG_HOME, or with a relative one, ~/.config is used.
    const QString home = qEnvironmentVariable("HOME");
    for (const char* value : {"", "relative/config"}) {
        // The environment belongs to the whole process. The loop uses EXPECT, so a failed check
        // still reaches the line that restores the variable.
        qputenv("XDG_CONFIG_HOME", value);
        EXPECT_EQ(CSettingsStore::DefaultFilePath(kCompany, kApplication),
                  home + "/.config/Local AppWizard-Generated Applications/Dravontile.conf");
    }
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
}

TEST_F(SettingsStoreTest, WritesAFileAPersonCanRead) {
    CSettingsStore store(PathOf("a.conf"));
    store.WriteProfileString("Recent File List", "File1", "/home/anna/My Cases/Smith.dvn");
    store.WriteProfileString("Recent File List", "File2", "/tmp/b.dvn");
    store.WriteProfileInt("Settings", "PreviewPages", 2);
    store.WriteProfileString("Empty", "x", "y");
    // A section that lost its values leaves no header in the file either.
    store.RemoveSection("Empty");
    store.WriteProfileString("Recent File List", "File3", "/home/anna/Jones; Anna, 2024.dvn");
    ASSERT_TRUE(store.Save());
    // Blanks are written as %20 in a section name but stay as they are in a value. A semicolon or
    // comma puts the value in quotes, as QSettings would otherwise take it for a comment or a
    // list. File3 was written after the Settings value and still lands in its own section.
    EXPECT_EQ(ReadBytes(PathOf("a.conf")), QByteArray("[Recent%20File%20List]\n"
                                                      "File1=/home/anna/My Cases/Smith.dvn\n"
                                                      "File2=/tmp/b.dvn\n"
                                                      "File3=\"/home/anna/Jones; Anna, 2024.dvn\"\n"
                                                      "\n"
                                                      "[Settings]\n"
                                                      "PreviewPages=2\n"));
}

TEST_F(SettingsStoreTest, EveryNameAndValueReadsBackTheSame) {
    struct Row {
        const char* what;
        QString section;
        QString entry;
        QString value;
    };
    const Row rows[] = {
        {"spaces in the section", "Recent File List", "File1", "/a b/c d.dvn"},
        {"equals sign in value", "S", "k", "a=b=c"},
        {"equals sign in name", "S", "a=b", "v"},
        {"backslashes", "S", "k", "C:\\dir\\x\\"},
        {"line breaks", "S\nT", "k\r\n", "one\ntwo\r\nthree\n"},
        {"bracket in section", "[a]]", "k", "v"},
        {"comment-like name", "S", ";k", "#v"},
        {"hash name", "S", "#k", "v"},
        {"bracket name", "S", "[k]", "v"},
        {"blanks kept", "S", " k ", "  v  "},
        {"empty value", "S", "k", ""},
        {"non-ASCII", "Réglages", "Fichier", "/home/zoë/café ☕.dvn"},
        {"escape-like text", "S", "k", "\\n is not a line break"},
        {"percent escapes", "100%", "%41", "%41 %U0041 100%"},
        {"semicolon", "Recent File List", "File1", "/x/a;b.dvn"},
        {"hash", "Recent File List", "File1", "/x/#a.dvn"},
        {"ampersand", "Recent File List", "File1", "/x/Smith & Jones.dvn"},
        {"comma", "Recent File List", "File1", "/x/Smith, Anna.dvn"},
        {"quotes", "Recent File List", "File1", "/x/\"a\" 'b\".dvn"},
        {"leading at sign", "Recent File List", "File1", "@Variant(x)"},
        {"every one of them", "Recent File List", "File1",
         "/home/zoë/My Cases/a=b; c #d & e, \"f\" ☕ .dvn "},
        {"the top-level section", "General", "k", "v"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The same file serves every row. This store never loads it, so Save replaces the previous
        // row's content instead of adding to it.
        CSettingsStore store(PathOf("round.conf"));
        store.WriteProfileString(row.section, row.entry, row.value);
        // A neighbour in a second section shows that odd text in the row, such as a line break or
        // a bracket, does not spill over into other lines.
        store.WriteProfileString("Other", "x", "1");
        ASSERT_TRUE(store.Save());
        CSettingsStore again(PathOf("round.conf"));
        ASSERT_EQ(again.Load(), CSettingsStore::LoadResult::Loaded);
        EXPECT_EQ(again.GetProfileString(row.section, row.entry, "<none>"), row.value);
        EXPECT_EQ(again.GetProfileString("Other", "x"), "1");
    }
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
    CSettingsStore store(PathOf("c.conf"));
    store.WriteProfileInt("Settings", "PreviewPages", 1);
    store.WriteProfileInt("SETTINGS", "previewpages", 2);
    EXPECT_EQ(store.GetProfileInt("settings", "PREVIEWPAGES", 0), 2);
    ASSERT_TRUE(store.Save());
    // The spelling written first is kept and the latest value wins, so the two writes end as one
    // line and not as two sections that differ in case.
    EXPECT_EQ(ReadBytes(PathOf("c.conf")), QByteArray("[Settings]\nPreviewPages=2\n"));

    // Also in a file: QSettings itself tells "settings" from "Settings".
    WriteBytes(PathOf("c.conf"), "[settings]\npreviewpages=3\n"
                                 "[RECENT FILE LIST]\nfile1=/x/a.dvn\n");
    CSettingsStore read(PathOf("c.conf"));
    ASSERT_EQ(read.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(read.GetProfileInt("Settings", "PreviewPages", 0), 3);
    EXPECT_EQ(read.GetProfileString("Recent File List", "File1"), "/x/a.dvn");
}

TEST_F(SettingsStoreTest, AFileWrittenBeforeQSettingsIsRead) {
    // Written by the store's earlier hand-made writer: names unescaped, values
    // unquoted, a backslash written as two.
    WriteBytes(PathOf("old.conf"), "[Recent File List]\n"
                                   "File1=/home/anna/My Cases/Smith.dvn\n"
                                   "File2=/home/zo\xc3\xab/F\xc3\xa4lle & Notizen/a=b #1.dvn\n"
                                   "File3=/mnt/c/dir\\\\x.dvn\n"
                                   "File4=/x/Smith,Jones.dvn\n"
                                   "[Settings]\n"
                                   "PreviewPages=2\n");
    CSettingsStore store(PathOf("old.conf"));
    // The older form counts as a good file, not as damage, although its section name has a bare
    // blank and its values lack quotes.
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), "/home/anna/My Cases/Smith.dvn");
    EXPECT_EQ(store.GetProfileString("Recent File List", "File2"),
              "/home/zoë/Fälle & Notizen/a=b #1.dvn");
    // Each backslash is doubled once for C++ and once for the file: four in the literal above are
    // two on disk and one in the path.
    EXPECT_EQ(store.GetProfileString("Recent File List", "File3"), "/mnt/c/dir\\x.dvn");
    // QSettings would split this unquoted value at the comma into a list; the store has to give it
    // back as one path.
    EXPECT_EQ(store.GetProfileString("Recent File List", "File4"), "/x/Smith,Jones.dvn");
    EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 2);

    // Saved again, it takes QSettings' form.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(PathOf("old.conf")),
              QByteArray("[Recent%20File%20List]\n"
                         "File1=/home/anna/My Cases/Smith.dvn\n"
                         "File2=\"/home/zo\xc3\xab/F\xc3\xa4lle & Notizen/a=b #1.dvn\"\n"
                         "File3=/mnt/c/dir\\\\x.dvn\n"
                         "File4=\"/x/Smith,Jones.dvn\"\n"
                         "\n"
                         "[Settings]\n"
                         "PreviewPages=2\n"));
}

TEST_F(SettingsStoreTest, HandEditedFileIsRead) {
    WriteBytes(PathOf("h.conf"), "; written by hand\r\n"
                                 "[Recent File List]\r\n"
                                 "\r\n"
                                 "File1=/x/a.dvn\r\n"
                                 "stray line\r\n"
                                 "File1=/x/b.dvn\r\n"
                                 "[Settings]\r\n"
                                 "PreviewPages=1\r\n");
    CSettingsStore store(PathOf("h.conf"));
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    // Of two lines with the same name the later one counts. The comment, the empty line, the line
    // without an equals sign and the CRLF line ends are passed over without making the file
    // Damaged.
    EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), "/x/b.dvn");
    EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 1);
}

// What a user has in the settings file: four recent files, a setting and a
// section of another program. Every damaged copy of it below keeps what can
// still be read, and the file as it stood is kept beside it when it is
// written over.
const QByteArray kGoodFile = "[Recent%20File%20List]\n"
                             "File1=/home/anna/a.dvn\n"
                             "File2=/home/anna/b.dvn\n"
                             "File3=/home/anna/c.dvn\n"
                             "File4=/home/anna/d.dvn\n"
                             "\n"
                             "[Settings]\n"
                             "PreviewPages=2\n"
                             "\n"
                             "[Other]\n"
                             "Colour=blue\n";

TEST_F(SettingsStoreTest, ADamagedFileKeepsEveryReadableEntryAndTheOriginal) {
    QByteArray randomBytes(10 * 1024 * 1024, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
    // product wraps at 32 bits and the top 8 bits are used: the first step turns 12345 into
    // 87628868, which gives the byte 5.
    quint32 seed = 12345;
    for (char& byte : randomBytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    QByteArray withNul = kGoodFile;
    // The length is passed because a QByteArray made from a plain literal would end at the NUL: 18
    // characters before it, the NUL itself and 4 after it make 23.
    withNul.replace("File2=/home/anna/b.dvn", QByteArray("File2=/home/anna/b\0.dvn", 23));
    QByteArray notUtf8 = kGoodFile;
    // The byte 0xE9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue
    // one.
    notUtf8.replace("File2=/home/anna/b.dvn", "File2=/home/anna/b\xe9.dvn");
    // Damage costs only the line it is in: File2 goes while its neighbours stay. A broken section
    // line also takes the values below it, up to the next good header, since their section is
    // unknown; PreviewPages=7 must not end up in some other section. Save writes the sections in
    // alphabetical order, which is why Other comes first in the expected texts.
    const struct {
        const char* what;
        QByteArray bytes;
        CSettingsStore::LoadResult result;
        QByteArray savedAfterExit; // once File5 is added and the store saved
    } rows[] = {
        {"NUL in a value", withNul, CSettingsStore::LoadResult::Damaged,
         "[Other]\nColour=blue\n\n"
         "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\nFile3=/home/anna/c.dvn\n"
         "File4=/home/anna/d.dvn\nFile5=/x/e.dvn\n\n"
         "[Settings]\nPreviewPages=2\n"},
        {"not UTF-8 in a value", notUtf8, CSettingsStore::LoadResult::Damaged,
         "[Other]\nColour=blue\n\n"
         "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\nFile3=/home/anna/c.dvn\n"
         "File4=/home/anna/d.dvn\nFile5=/x/e.dvn\n\n"
         "[Settings]\nPreviewPages=2\n"},
        {"truncated last section line", kGoodFile + "[Broken", CSettingsStore::LoadResult::Damaged,
         "[Other]\nColour=blue\n\n"
         "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\nFile2=/home/anna/b.dvn\n"
         "File3=/home/anna/c.dvn\nFile4=/home/anna/d.dvn\nFile5=/x/e.dvn\n\n"
         "[Settings]\nPreviewPages=2\n"},
        {"broken section line with values", "[Settings\nPreviewPages=7\n[Other]\nColour=blue\n",
         CSettingsStore::LoadResult::Damaged,
         "[Other]\nColour=blue\n\n[Recent%20File%20List]\nFile5=/x/e.dvn\n"},
        {"10 MB of random bytes", randomBytes, CSettingsStore::LoadResult::Damaged,
         "[Recent%20File%20List]\nFile5=/x/e.dvn\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = PathOf("Dravontile.conf");
        // With the copy of an earlier row gone, the .bak compared below can only come from this
        // row.
        QFile::remove(path + ".bak");
        WriteBytes(path, row.bytes);
        CSettingsStore store(path);
        EXPECT_EQ(store.Load(), row.result);
        EXPECT_EQ(store.BackupPath(), path + ".bak");
        store.WriteProfileString("Recent File List", "File5", "/x/e.dvn");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadBytes(path), row.savedAfterExit);
        // The copy has to match the damaged file byte for byte, including what the reader could
        // not use.
        EXPECT_EQ(ReadBytes(path + ".bak"), row.bytes);

        // The file written is good: the next save keeps no copy of it.
        QFile::remove(path + ".bak");
        CSettingsStore again(path);
        EXPECT_EQ(again.Load(), CSettingsStore::LoadResult::Loaded);
        ASSERT_TRUE(again.Save());
        EXPECT_FALSE(QFile::exists(path + ".bak"));
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder or a named pipe where the file should be reads as empty (a pipe
    // must not hold up the start) and stays as it is.
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.conf/inside")));
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a plain open in Load would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe.conf")).constData(), 0600), 0);
    for (const char* name : {"folder.conf", "pipe.conf"}) {
        SCOPED_TRACE(name);
        CSettingsStore store(PathOf(name));
        EXPECT_EQ(store.Load(), CSettingsStore::LoadResult::Unreadable);
        EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 0);
        // The change is accepted in memory, and only Save refuses. A caller must look at the
        // result of Save to know whether the settings were kept.
        store.WriteProfileInt("Settings", "PreviewPages", 3);
        EXPECT_FALSE(store.Save());
    }
    // The subfolder keeps folder.conf from being empty, so its survival shows that nothing was
    // cleared away to make room for a file.
    EXPECT_TRUE(QDir(PathOf("folder.conf/inside")).exists());
    EXPECT_FALSE(QFileInfo(PathOf("pipe.conf")).isFile());
    EXPECT_FALSE(QFile::exists(PathOf("folder.conf.bak")));
}

TEST_F(SettingsStoreTest, ASymbolicLinkIsWrittenThrough) {
    ASSERT_TRUE(QDir().mkpath(PathOf("dotfiles")));
    WriteBytes(PathOf("dotfiles/Dravontile.conf"), kGoodFile);
    ASSERT_TRUE(QFile::link(PathOf("dotfiles/Dravontile.conf"), PathOf("Dravontile.conf")));
    CSettingsStore store(PathOf("Dravontile.conf"));
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(store.GetProfileString("Other", "Colour"), "blue");
    store.RemoveSection("Recent File List");
    ASSERT_TRUE(store.Save());
    // The link has to remain a link. A save that put a new file in its place would leave the
    // target with the old settings.
    EXPECT_TRUE(QFileInfo(PathOf("Dravontile.conf")).isSymLink());
    EXPECT_EQ(ReadBytes(PathOf("dotfiles/Dravontile.conf")),
              QByteArray("[Other]\nColour=blue\n\n[Settings]\nPreviewPages=2\n"));
}

TEST_F(SettingsStoreTest, OddButReadableFilesAreNoDamage) {
    // Each of these lines can be parsed, so the result is Loaded and no copy is made. Values above
    // the first header belong to the top level and are not found under Recent File List. An empty
    // file is Loaded too, unlike an absent one, which is Missing.
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"values outside a section", "File1=/x/a.dvn\nPreviewPages=two\n"},
        {"not a number", "[Settings]\nPreviewPages=two\n"},
        {"number too large", "[Settings]\nPreviewPages=99999999999\n"},
        {"empty file", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteBytes(PathOf("odd.conf"), row.bytes);
        CSettingsStore store(PathOf("odd.conf"));
        EXPECT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
        EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), QString());
        // Text that is no number gives the default, and so does 99999999999, which is beyond the
        // largest 32-bit int, 2147483647; it is neither cut nor wrapped.
        EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 0);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(QFile::exists(PathOf("odd.conf.bak")));
    }
}

TEST_F(SettingsStoreTest, AFailedSaveLeavesTheOldFile) {
    // The file's folder is a regular file: nothing can be created in it.
    WriteBytes(PathOf("plain"), "x");
    CSettingsStore blocked(PathOf("plain/s.conf"));
    blocked.WriteProfileInt("Settings", "PreviewPages", 2);
    EXPECT_FALSE(blocked.Save());

    // A folder or pipe that appeared since Load is not replaced either.
    CSettingsStore taken(PathOf("taken.conf"));
    // The result is Missing, so this store may create the file. Save must therefore look again at
    // what is in its place, and not rely on what Load found.
    ASSERT_EQ(taken.Load(), CSettingsStore::LoadResult::Missing);
    ASSERT_TRUE(QDir().mkpath(PathOf("taken.conf/inside")));
    taken.WriteProfileInt("Settings", "PreviewPages", 2);
    EXPECT_FALSE(taken.Save());
    EXPECT_TRUE(QDir(PathOf("taken.conf/inside")).exists());
}

TEST_F(SettingsStoreTest, SaveWritesTheWholeViewInMemory) {
    CSettingsStore store(PathOf("v.conf"));
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Missing);
    store.WriteProfileInt("Settings", "PreviewPages", 2);
    // Another copy of the program saved in the meantime; QSettings on its own
    // would keep what this store never wrote.
    WriteBytes(PathOf("v.conf"), "[Recent%20File%20List]\nFile1=/x/other.dvn\n");
    // Save does not merge: the other program's File1 is lost, because this store's view never held
    // it. Update is the call that keeps such entries.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(PathOf("v.conf")), QByteArray("[Settings]\nPreviewPages=2\n"));

    // Nothing is written before Save, and a store never saved writes nothing.
    {
        // The store is destroyed at the end of this block, so a write from its destructor would
        // show in the bytes compared afterwards.
        CSettingsStore unsaved(PathOf("v.conf"));
        ASSERT_EQ(unsaved.Load(), CSettingsStore::LoadResult::Loaded);
        unsaved.WriteProfileInt("Settings", "PreviewPages", 4);
        unsaved.RemoveSection("Settings");
        unsaved.WriteProfileString("Recent File List", "File1", "/x/a.dvn");
    }
    EXPECT_EQ(ReadBytes(PathOf("v.conf")), QByteArray("[Settings]\nPreviewPages=2\n"));
}

TEST_F(SettingsStoreTest, AFileDamagedAfterLoadIsKeptBeforeSaveReplacesIt) {
    CSettingsStore later(PathOf("e.conf"));
    ASSERT_EQ(later.Load(), CSettingsStore::LoadResult::Missing);
    later.WriteProfileInt("Settings", "PreviewPages", 3);
    WriteBytes(PathOf("e.conf"), "[Settings\nPreviewPages=7\n");
    // Load found no file here, so Save itself has to notice that the one it is about to replace is
    // damaged, and copy it first.
    ASSERT_TRUE(later.Save());
    EXPECT_EQ(ReadBytes(PathOf("e.conf")), QByteArray("[Settings]\nPreviewPages=3\n"));
    EXPECT_EQ(ReadBytes(PathOf("e.conf.bak")), QByteArray("[Settings\nPreviewPages=7\n"));
    // Update likewise, keeping what the damaged file still holds.
    WriteBytes(PathOf("e.conf"), "[Other]\nColour=red\n[Settings\nPreviewPages=8\n");
    ASSERT_TRUE(later.Update(
        [](CSettingsStore& now) { now.WriteProfileInt("Settings", "PreviewPages", 4); }));
    // Colour comes from the readable part of the damaged file and the 4 from the callback. The 8
    // stood under a broken header and is dropped.
    EXPECT_EQ(ReadBytes(PathOf("e.conf")),
              QByteArray("[Other]\nColour=red\n\n[Settings]\nPreviewPages=4\n"));
    // There is one .bak place: the second damaged file has taken over from the first.
    EXPECT_EQ(ReadBytes(PathOf("e.conf.bak")),
              QByteArray("[Other]\nColour=red\n[Settings\nPreviewPages=8\n"));
}

TEST_F(SettingsStoreTest, AByteOrderMarkAtTheTopIsReadAsNothing) {
    WriteBytes(PathOf("bom.conf"), "\xEF\xBB\xBF" + kGoodFile);
    CSettingsStore store(PathOf("bom.conf"));
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), "/home/anna/a.dvn");
    // Were the mark taken as part of the first line, that line would not begin with a bracket, and
    // File1 would fall into the top-level section, which is read as General.
    EXPECT_EQ(store.GetProfileString("General", "File1", "<none>"), "<none>");
    EXPECT_EQ(store.GetLoadNotice(), QString());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(QFile::exists(PathOf("bom.conf.bak")));
    // The mark is not written back; the file starts directly with its first section.
    EXPECT_EQ(ReadBytes(PathOf("bom.conf")), "[Other]\nColour=blue\n\n"
                                             "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\n"
                                             "File2=/home/anna/b.dvn\nFile3=/home/anna/c.dvn\n"
                                             "File4=/home/anna/d.dvn\n\n"
                                             "[Settings]\nPreviewPages=2\n");
}

TEST_F(SettingsStoreTest, NoTemporaryFolderIsNeeded) {
    // TMPDIR a folder where nothing can be made, by any user (the superuser
    // too), as with a full /tmp.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // The fixture made its scratch folder before this change, so the settings file still lies in a
    // writable place. Only code that asks for a temporary folder from here on fails, and the
    // assertion below makes sure that it does.
    qputenv("TMPDIR", "/proc/self");
    ASSERT_FALSE(QTemporaryDir().isValid());
    WriteBytes(PathOf("Dravontile.conf"), kGoodFile);
    CSettingsStore store(PathOf("Dravontile.conf"));
    // The results are kept in variables so that TMPDIR is restored before they are checked.
    const CSettingsStore::LoadResult loaded = store.Load();
    store.WriteProfileString("Recent File List", "File5", "/home/anna/e.dvn");
    const bool saved = store.Save();
    qputenv("TMPDIR", oldTmp);
    EXPECT_EQ(loaded, CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File4"), "/home/anna/d.dvn");
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes(PathOf("Dravontile.conf")),
              "[Other]\nColour=blue\n\n"
              "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\nFile2=/home/anna/b.dvn\n"
              "File3=/home/anna/c.dvn\nFile4=/home/anna/d.dvn\nFile5=/home/anna/e.dvn\n\n"
              "[Settings]\nPreviewPages=2\n");
    EXPECT_FALSE(QFile::exists(PathOf("Dravontile.conf.bak")));
}

TEST_F(SettingsStoreTest, AValidFileIsKeptWholeWhateverItsSize) {
    QByteArray manyValues = "[Other]\n";
    // The numbers are padded to six digits, k000000 to k099999, so that alphabetical order is also
    // numerical order. Without the padding k10 would sort before k2, and the saved bytes could not
    // equal the input.
    for (int i = 0; i < 100000; ++i)
        manyValues += "k" + QByteArray::number(i).rightJustified(6, '0') + "=v\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"100,000 values", manyValues},
        {"one value of 2 MB", "[Other]\nBig=" + QByteArray(2 * 1024 * 1024, 'x') +
                                  "\n\n[Recent%20File%20List]\nFile1=/home/anna/a.dvn\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteBytes(PathOf("big.conf"), row.bytes);
        CSettingsStore store(PathOf("big.conf"));
        ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
        ASSERT_TRUE(store.Save());
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts, megabytes each, on a
        // failure.
        EXPECT_TRUE(ReadBytes(PathOf("big.conf")) == row.bytes);
        EXPECT_FALSE(QFile::exists(PathOf("big.conf.bak")));
    }
    // The file still holds the last row, the one with the long value, which has to come back at
    // its full length and not cut.
    CSettingsStore store(PathOf("big.conf"));
    store.Load();
    EXPECT_EQ(store.GetProfileString("Other", "Big").size(), 2 * 1024 * 1024);
}

TEST_F(SettingsStoreTest, AFileOverTheBoundIsReadInPartAndNeverWritten) {
    // The notice expected below says 64 MB in words, so a change of the bound has to change that
    // text as well.
    ASSERT_EQ(CSettingsStore::kMaxFileSize, 64 * 1024 * 1024);
    // The long value alone is as large as the bound. With 59 bytes in front of it and 9 behind,
    // the file is 68 bytes over, and the bound falls inside the value.
    const QByteArray bytes = "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\n\n[Other]\nBig=" +
                             QByteArray(CSettingsStore::kMaxFileSize, 'x') + "\nAfter=1\n";
    const QString path = PathOf("huge.conf");
    WriteBytes(path, bytes);
    CSettingsStore store(path);
    EXPECT_EQ(store.Load(), CSettingsStore::LoadResult::TooLarge);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), "/home/anna/a.dvn");
    // The value that was cut is left out entirely, not returned in a shortened form that would
    // pass for the real one.
    EXPECT_EQ(store.GetProfileString("Other", "Big", "<none>"), "<none>"); // cut at the bound
    EXPECT_EQ(store.GetLoadNotice(), "The settings file " + path +
                                         " is larger than 64 MB: only its start is read, and "
                                         "it is not written.");
    store.WriteProfileString("Recent File List", "File2", "/home/anna/b.dvn");
    // Memory holds only the start of the file, so writing it back would lose the rest. Update is
    // refused for the same reason.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Update([](CSettingsStore& now) {
        now.WriteProfileString("Recent File List", "File2", "/home/anna/b.dvn");
    }));
    EXPECT_TRUE(ReadBytes(path) == bytes);
    EXPECT_FALSE(QFile::exists(path + ".bak"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAtOnceAndTheUserTold) {
    const QString path = PathOf("Dravontile.conf");
    const QByteArray damaged = kGoodFile + "[Broken";
    WriteBytes(path, damaged);
    CSettingsStore store(path);
    EXPECT_EQ(store.Load(), CSettingsStore::LoadResult::Damaged);
    // The copy is there right after Load. It does not depend on a later Save, so a run that ends
    // without saving has kept it as well.
    EXPECT_EQ(ReadBytes(path + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(path), damaged); // written over only at exit
    EXPECT_EQ(store.GetLoadNotice(),
              "The settings file was damaged: what could be read is used; the file as it was "
              "is kept as " +
                  path + ".bak.");
    // Said once: the file written at exit is good.
    ASSERT_TRUE(store.Save());
    CSettingsStore next(path);
    // The notice belongs to the Load that found the damage; a store that loads the repaired file
    // has nothing to tell.
    EXPECT_EQ(next.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(next.GetLoadNotice(), QString());
}

// Two programs that started from the same file: each puts its changes onto
// the file as the other left it.
TEST_F(SettingsStoreTest, UpdateWorksOnTheFileAsItIsThen) {
    const QString path = PathOf("Dravontile.conf");
    WriteBytes(path, kGoodFile);
    CSettingsStore first(path);
    CSettingsStore second(path);
    ASSERT_EQ(first.Load(), CSettingsStore::LoadResult::Loaded);
    ASSERT_EQ(second.Load(), CSettingsStore::LoadResult::Loaded);
    ASSERT_TRUE(first.Update([](CSettingsStore& now) {
        now.WriteProfileString("Other", "Colour", "green");
        now.RemoveSection("Settings");
    }));
    // The second store still has the blue colour and the Settings section in memory from its own
    // Load. The expected text shows that neither is written back: its callback works on the file
    // the first store left, and adds only its own section.
    ASSERT_TRUE(second.Update(
        [](CSettingsStore& now) { now.WriteProfileString("Second", "Seen", "yes"); }));
    EXPECT_EQ(ReadBytes(path), "[Other]\nColour=green\n\n"
                               "[Recent%20File%20List]\nFile1=/home/anna/a.dvn\n"
                               "File2=/home/anna/b.dvn\nFile3=/home/anna/c.dvn\n"
                               "File4=/home/anna/d.dvn\n\n"
                               "[Second]\nSeen=yes\n");
    // Update also renews the caller's own view, so the first store's change can now be read from
    // the second.
    EXPECT_EQ(second.GetProfileString("Other", "Colour"), "green");

    // While another program holds the settings lock, Update waits for it.
    auto held = std::make_unique<CLockFile>(QFile::encodeName(first.LockPath()));
    ASSERT_TRUE(held->IsHeld());
    std::thread waiting([&] {
        first.Update([](CSettingsStore& now) { now.WriteProfileString("Other", "Colour", "red"); });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Unchanged content shows that the thread has not written while the lock is held. A thread
    // that starts late cannot make this check fail.
    EXPECT_TRUE(ReadBytes(path).startsWith("[Other]\nColour=green\n"));
    // The lock is released before the join, because the thread cannot finish its Update while it
    // is held.
    held.reset();
    waiting.join();
    EXPECT_TRUE(ReadBytes(path).startsWith("[Other]\nColour=red\n"));
}

TEST_F(SettingsStoreTest, DeniedPermissionsNeverFailAStartAndKeepTheFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not bind this user (superuser)";
    // A file that may not be read (mode 000) reads as empty, and Save leaves
    // it as it is: what it holds is not known.
    WriteBytes(PathOf("secret.conf"), kGoodFile);
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("secret.conf")).constData(), 0), 0);
    CSettingsStore secret(PathOf("secret.conf"));
    EXPECT_EQ(secret.Load(), CSettingsStore::LoadResult::Unreadable);
    EXPECT_EQ(secret.GetProfileInt("Settings", "PreviewPages", 0), 0);
    secret.WriteProfileInt("Settings", "PreviewPages", 3);
    EXPECT_FALSE(secret.Save());
    EXPECT_FALSE(QFile::exists(PathOf("secret.conf.bak")));
    // Reading is allowed again only so that the test itself can compare the content.
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("secret.conf")).constData(), 0600), 0);
    EXPECT_EQ(ReadBytes(PathOf("secret.conf")), kGoodFile);

    // In a folder that may not be written, Save fails and the file stays.
    ASSERT_TRUE(QDir().mkpath(PathOf("locked")));
    WriteBytes(PathOf("locked/s.conf"), "[Settings]\nPreviewPages=1\n");
    // Without the write bit, files in the folder can still be opened and read but none can be
    // created there, so Load works while Save cannot.
    ASSERT_TRUE(
        QFile::setPermissions(PathOf("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    CSettingsStore locked(PathOf("locked/s.conf"));
    ASSERT_EQ(locked.Load(), CSettingsStore::LoadResult::Loaded);
    locked.WriteProfileInt("Settings", "PreviewPages", 2);
    EXPECT_FALSE(locked.Save());
    EXPECT_EQ(ReadBytes(PathOf("locked/s.conf")), QByteArray("[Settings]\nPreviewPages=1\n"));
    // The failed attempt leaves no lock file behind.
    EXPECT_FALSE(QFile::exists(PathOf("locked/s.conf.lock")));
    // The write permission is given back so that the fixture can delete the folder and what is in
    // it.
    QFile::setPermissions(PathOf("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

} // namespace dravontile
