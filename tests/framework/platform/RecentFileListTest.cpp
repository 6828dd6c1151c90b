/*
 * Exercises the list of recently opened files: how paths are shortened for the menu, how opens
 * reorder the entries, and how the list travels through a CSettingsStore. Add puts a path in front
 * and keeps four at most; GetMenuText turns an entry into a numbered menu item. WriteList and
 * ReadList carry the list between runs, while MergeList, called inside the store's Update, joins
 * it with what another program has stored since. Paths under /x and /home are only text here;
 * tests that need real files create them in a scratch folder.
 */
#include "framework/platform/RecentFileList.h"

#include "framework/platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dravontile {

namespace {

TEST(RecentFileListTest, ShortensPathsByLeavingOutFoldersInTheMiddle) {
    // A path that fits the width stays whole. Otherwise leading folders give way to "..." and as
    // many trailing ones stay as fit: "/.../2024/spring/Smith.dvn" has 26 characters, and "cases/"
    // would make it 32. If even "/.../" and the name are too wide, the name stands alone, and a
    // name over 30 keeps its first 14 and last 13 characters round the dots: 14 + 3 + 13 = 30. A
    // relative path gets no leading slash.
    const struct {
        const char* path;
        const char* shown;
    } rows[] = {
        {"/home/anna/a.dvn", "/home/anna/a.dvn"},
        {"/home/anna/cases/2024/a.dvn", "/home/anna/cases/2024/a.dvn"},        // exactly 27
        {"/home/anna/cases/2024/sp/a.dvn", "/home/anna/cases/2024/sp/a.dvn"},  // exactly 30
        {"/home/anna/cases/2024/spr/a.dvn", "/.../anna/cases/2024/spr/a.dvn"}, // 31 -> 30
        {"/home/anna/cases/2024/spring/Smith.dvn", "/.../2024/spring/Smith.dvn"},
        {"/home/anna/a-rather-long-folder-name/x.dvn", "/.../x.dvn"},
        {"/home/anna/Smith-Jones-first-visit-2024.dvn", "Smith-Jones-fi...isit-2024.dvn"},
        {"/home/anna/cases/Smith-Jones-visit-2024.dvn", "Smith-Jones-visit-2024.dvn"},
        {"/home/anna/cases/a-name-of-exactly-30-chars.dvn", "a-name-of-exactly-30-chars.dvn"},
        {"/a-very-long-folder-name-at-root/b.dvn", "/.../b.dvn"},
        {"relative/folders/that/go/on/and/on/a.dvn", ".../that/go/on/and/on/a.dvn"},
        {"/home/an&na/cases/2024/spring/S&J.dvn", "/.../cases/2024/spring/S&J.dvn"},
        {"/home/anna/Smith-Jones-first-and-second-visit.dvn", "Smith-Jones-fi...ond-visit.dvn"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const QString shown = CRecentFileList::AbbreviatePath(row.path, 30);
        EXPECT_EQ(shown, QString(row.shown));
    }
    // "/.../a.dvn" takes 10 characters: it fits into 12, where "cases/" would not, but not into 9,
    // so there the bare name is left.
    EXPECT_EQ(CRecentFileList::AbbreviatePath("/home/anna/cases/a.dvn", 12), "/.../a.dvn");
    EXPECT_EQ(CRecentFileList::AbbreviatePath("/home/anna/cases/a.dvn", 9), "a.dvn");
    // A name of 3,975 characters makes an item no wider than 30.
    EXPECT_EQ(CRecentFileList::AbbreviatePath("/x/" + QString(3970, u'n') + ".dvn", 30),
              QString(14, u'n') + "..." + QString(9, u'n') + ".dvn");
}

// Gives each test a scratch folder that is deleted with the fixture, so files and stored lists do
// not pass between tests.
class CRecentFileListFiles : public testing::Test {
protected:
    // Creates an empty file `name` in the scratch folder and gives its path.
    QString Make(const QString& name) {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that gives back a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file must exist by now, since canonicalFilePath gives an empty string for a missing
        // one. The canonical form resolves links in the scratch folder's own path too, so it can
        // be compared with what the list holds.
        return QFileInfo(path).canonicalFilePath();
    }

    QTemporaryDir m_folder;
};

TEST_F(CRecentFileListFiles, FiveOpensAndAReopen) {
    CRecentFileList list;
    const QString a = Make("a.dvn"), b = Make("b.dvn"), c = Make("c.dvn"), d = Make("d.dvn"),
                  e = Make("e.dvn");
    for (const QString& path : {a, b, c, d, e})
        list.Add(path);
    EXPECT_EQ(list.GetPaths(), QStringList({e, d, c, b})); // a pushed out
    // Opening a listed file moves it to the front without pushing another out: e, d, c, b becomes
    // c, e, d, b. Adding a, which is no longer listed, then costs the last entry, b.
    list.Add(c);
    EXPECT_EQ(list.GetPaths(), QStringList({c, e, d, b}));
    list.Add(a);
    EXPECT_EQ(list.GetPaths(), QStringList({a, c, e, d}));
    list.Add(QString());
    EXPECT_EQ(list.GetCount(), 4);
}

TEST_F(CRecentFileListFiles, TwoSpellingsOfOneFileAreOneEntry) {
    const QString a = Make("sub/a.dvn");
    ASSERT_TRUE(QFile::link(a, m_folder.filePath("link.dvn")));
    CRecentFileList list;
    list.Add(a);
    // Dots in the path and a symbolic link both lead to the same file, so neither adds an entry.
    list.Add(m_folder.filePath("sub/../sub/./a.dvn"));
    list.Add(m_folder.filePath("link.dvn"));
    EXPECT_EQ(list.GetPaths(), QStringList({a}));

    // A relative name is taken against the current folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.filePath("sub")));
    list.Add("a.dvn");
    list.Add("gone.dvn"); // a file that does not exist is kept as written
    // The current folder belongs to the whole process, so it is put back before the scratch folder
    // is deleted. The list is compared after that: an entry must have become absolute when it was
    // added.
    QDir::setCurrent(before);
    EXPECT_EQ(list.GetPaths(), QStringList({QFileInfo(a).absolutePath() + "/gone.dvn", a}));
}

TEST_F(CRecentFileListFiles, MenuTexts) {
    CRecentFileList list;
    list.Add("/home/anna/cases/2024/spring/Smith.dvn");
    list.Add("/home/anna/R&D.dvn");
    list.Add("/home/anna/a.dvn");
    // Item numbers count from 1 while indexes count from 0, the newest first. The & before the
    // number marks the shortcut key, so an & in a path is doubled to be shown as itself.
    EXPECT_EQ(list.GetMenuText(0, "/tmp"), "&1 /home/anna/a.dvn");
    EXPECT_EQ(list.GetMenuText(1, "/tmp"), "&2 /home/anna/R&&D.dvn");
    EXPECT_EQ(list.GetMenuText(2, "/tmp"), "&3 /.../2024/spring/Smith.dvn");
    // A file directly in the given folder is shown by name alone, with or without a slash at the
    // folder's end. A folder further up, such as /home, shortens nothing.
    EXPECT_EQ(list.GetMenuText(0, "/home/anna"), "&1 a.dvn");
    EXPECT_EQ(list.GetMenuText(0, "/home/anna/"), "&1 a.dvn");
    EXPECT_EQ(list.GetMenuText(0, "/home"), "&1 /home/anna/a.dvn");
    EXPECT_EQ(list.GetMenuText(2, "/home/anna/cases/2024/spring"), "&3 Smith.dvn");
    EXPECT_EQ(list.GetMenuText(0, QString()), "&1 /home/anna/a.dvn");
    EXPECT_EQ(list.GetMenuText(3, "/tmp"), QString());
    EXPECT_EQ(list.GetMenuText(-1, "/tmp"), QString());

    list.Remove(1);
    // The entries behind a removed one move up and take its number: the third item is now the
    // second. An index outside the list removes nothing.
    EXPECT_EQ(list.GetMenuText(1, "/tmp"), "&2 /.../2024/spring/Smith.dvn");
    list.Remove(7);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(CRecentFileListFiles, StoredAtExitAndReadAtTheNextStart) {
    const QString file = m_folder.filePath("s.conf");
    {
        CSettingsStore store(file);
        store.Load();
        // A list that was longer at the last exit: its File4 must not survive.
        store.WriteProfileString("Recent File List", "File4", "/old/stale.dvn");
        CRecentFileList list;
        list.Add("/x/1.dvn");
        list.Add("/x/2.dvn");
        list.Add("/x/3.dvn");
        // WriteList replaces the whole section, not just the entries it has: with three files, the
        // File4 written above must go.
        list.WriteList(store);
        store.WriteProfileInt("Settings", "PreviewPages", 2);
        ASSERT_TRUE(store.Save());
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[Recent%20File%20List]\n"
                                            "File1=/x/3.dvn\n"
                                            "File2=/x/2.dvn\n"
                                            "File3=/x/1.dvn\n"
                                            "\n"
                                            "[Settings]\n"
                                            "PreviewPages=2\n"));
    CSettingsStore store(file);
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    CRecentFileList list;
    list.ReadList(store);
    EXPECT_EQ(list.GetPaths(), QStringList({"/x/3.dvn", "/x/2.dvn", "/x/1.dvn"}));
    EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 2);

    // An empty list leaves no section at all.
    CRecentFileList empty;
    empty.WriteList(store);
    ASSERT_TRUE(store.Save());
    CSettingsStore reread(file);
    reread.Load();
    EXPECT_EQ(reread.GetProfileString("Recent File List", "File1", "<none>"), "<none>");
}

// "caf\xE9 1.dvn", a Latin-1 name, is "caf\uDCE9 1.dvn" in the program.
TEST_F(CRecentFileListFiles, ANameThatIsNotTextIsStoredAsItsUrl) {
    const QString file = m_folder.filePath("s.conf");
    const QString odd = QStringView(u"/x/caf\xDCE9 1.dvn").toString();
    {
        CSettingsStore store(file);
        store.Load();
        CRecentFileList list;
        list.Add("/x/plain.dvn");
        list.Add(odd);
        list.WriteList(store);
        ASSERT_TRUE(store.Save());
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A lone surrogate has no UTF-8 form. The name's original byte is therefore kept as %E9 in a
    // file URL, where the blank becomes %20; the ordinary path stays plain text.
    EXPECT_EQ(written.readAll(), QByteArray("[Recent%20File%20List]\n"
                                            "File1=file:///x/caf%E9%201.dvn\n"
                                            "File2=/x/plain.dvn\n"));
    CSettingsStore store(file);
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    store.WriteProfileString("Recent File List", "File3", "file:relative.dvn");
    store.WriteProfileString("Recent File List", "File4", "file://server/share/a.dvn");
    CRecentFileList list;
    list.ReadList(store);
    // The two URLs added above are left out: one is relative, the other names a server.
    EXPECT_EQ(list.GetPaths(), QStringList({odd, "/x/plain.dvn"}));
    EXPECT_EQ(list.GetMenuText(0, "/x"), QStringView(u"&1 caf\xFFFD 1.dvn").toString());
    EXPECT_EQ(list.GetMenuText(0, "/"), QStringView(u"&1 /x/caf\xFFFD 1.dvn").toString());
}

// Two programs started from the same list, each opening its own files, end
// one after the other: the list each leaves holds what both opened.
TEST_F(CRecentFileListFiles, AtExitThisSessionsOpensGoInFrontOfTheStoredList) {
    const QString file = m_folder.filePath("s.conf");
    {
        CSettingsStore store(file);
        CRecentFileList list;
        // Added from oldest to newest, so the stored order is 1, 2, 3, 4.
        for (const char* path : {"/x/4.dvn", "/x/3.dvn", "/x/2.dvn", "/x/1.dvn"})
            list.Add(path);
        list.WriteList(store);
        ASSERT_TRUE(store.Save());
    }
    CSettingsStore firstStore(file);
    CSettingsStore secondStore(file);
    firstStore.Load();
    secondStore.Load();
    CRecentFileList first;
    CRecentFileList second;
    first.ReadList(firstStore);
    second.ReadList(secondStore);
    first.Add("/x/a.dvn");
    second.Add("/x/b.dvn");
    second.Add("/x/3.dvn");                               // moves up
    second.Remove(second.GetPaths().indexOf("/x/2.dvn")); // could not be opened
    first.Add("/x/c.dvn");

    // This session opened a, then c. They go in front of the stored 1, 2, 3, 4, and the cut to
    // four leaves c, a, 1, 2.
    ASSERT_TRUE(firstStore.Update([&](CSettingsStore& now) { first.MergeList(now); }));
    EXPECT_EQ(first.GetPaths(), QStringList({"/x/c.dvn", "/x/a.dvn", "/x/1.dvn", "/x/2.dvn"}));
    // Update hands over the file as the first program left it, c, a, 1, 2, not the list read at
    // the start. This session's 3 and b go in front, which leaves room for c and a only.
    ASSERT_TRUE(secondStore.Update([&](CSettingsStore& now) { second.MergeList(now); }));
    EXPECT_EQ(second.GetPaths(), QStringList({"/x/3.dvn", "/x/b.dvn", "/x/c.dvn", "/x/a.dvn"}));

    CSettingsStore reread(file);
    ASSERT_EQ(reread.Load(), CSettingsStore::LoadResult::Loaded);
    CRecentFileList next;
    next.ReadList(reread);
    EXPECT_EQ(next.GetPaths(), QStringList({"/x/3.dvn", "/x/b.dvn", "/x/c.dvn", "/x/a.dvn"}));

    // A session that opened nothing leaves the stored list as it is.
    CRecentFileList idle;
    ASSERT_TRUE(reread.Update([&](CSettingsStore& now) { idle.MergeList(now); }));
    EXPECT_EQ(idle.GetPaths(), next.GetPaths());
}

TEST_F(CRecentFileListFiles, ReadingSkipsGapsRepeatsAndNonsense) {
    CSettingsStore store(m_folder.filePath("s.conf"));
    store.WriteProfileString("Recent File List", "File1", "");
    store.WriteProfileString("Recent File List", "File2", "/x/a.dvn");
    store.WriteProfileString("Recent File List", "File3", "relative/b.dvn");
    store.WriteProfileString("Recent File List", "File4", "/x/../x/a.dvn");
    store.WriteProfileString("Recent File List", "File5", "/x/five.dvn"); // beyond the size
    CRecentFileList list;
    // Four slots are looked at, whatever they hold. File1 is empty, File3 relative and File4 the
    // same path as File2 once its dots are resolved; File5 is not read although the list has room.
    list.ReadList(store);
    EXPECT_EQ(list.GetPaths(), QStringList({"/x/a.dvn"}));
    EXPECT_EQ(list.GetMenuText(0, "/"), "&1 /x/a.dvn");
}

} // namespace

} // namespace dravontile
