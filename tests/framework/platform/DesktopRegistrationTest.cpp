/*
 * Checks how a program registers itself with a freedesktop.org desktop: a desktop entry, a MIME
 * package and icons in the user's data folder, plus the caches that system tools build from them.
 * The fixture points the XDG variables at a temporary folder, so each test starts from empty data
 * and leaves the real desktop untouched. Tests then register, look at the files, and go on to
 * repeat, unregister or clean up. Several of them plant files of another program first, to check
 * that those are respected. Checks on the compiled MIME database depend on update-mime-database
 * being installed.
 */
#include "framework/platform/DesktopRegistration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace dravontile {

namespace {

// A missing file reads as empty, so a check that some text is absent also passes when there is no
// file; such checks need another one that the file was written.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folders on the way and replaces any old content. It returns void because ASSERT_TRUE
// needs that, and a failed assertion leaves only this helper, not the calling test.
void WriteAll(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A program as the framework knows it: only by what it is handed.
constexpr AppIdentity kIdentity{
    .programName = "sampler",
    .documentMimeType = "application/x-sampler-sheet",
    .comment = "Sample sheets",
    .categories = "Office;Education;",
    .genericName = "Sheet Sampler",
    .keywords = "sample;sheet;",
};
// Title, document type name and file extension, in that order. The extension carries its dot:
// ".smp" becomes the pattern "*.smp" in the package.
const CDesktopRegistration::Names kNames{QStringLiteral("Sampler"), QStringLiteral("Sampler Sheet"),
                                         QStringLiteral(".smp")};

// This path and the ones below are relative to the data folder; InData() puts the folder in front.
const QString kEntry = QStringLiteral("applications/sampler.desktop");
const QString kPackage = QStringLiteral("mime/packages/sampler.xml");
// The order matches the icon data handed over in Registration(): program 16 and 32, then document
// 16 and 32. Index 2 is thus the first document icon. The document icons are named after the MIME
// type, with its slash turned into a dash.
const QStringList kIcons = {
    QStringLiteral("icons/hicolor/16x16/apps/sampler.png"),
    QStringLiteral("icons/hicolor/32x32/apps/sampler.png"),
    QStringLiteral("icons/hicolor/16x16/mimetypes/application-x-sampler-sheet.png"),
    QStringLiteral("icons/hicolor/32x32/mimetypes/application-x-sampler-sheet.png"),
};

// Each test gets its own data folders; the launcher's path holds a blank and
// a percent sign, which the desktop entry must quote and escape.
class DesktopRegistration : public testing::Test {
protected:
    // The environment belongs to the whole process, so the old values are kept for TearDown(). The
    // variables must be set before a test uses a registration, or it would work on the user's own
    // data.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        m_savedHome = qgetenv("XDG_DATA_HOME");
        m_savedDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(SystemData()));
    }
    void TearDown() override {
        // A variable that was unset before comes back as an empty one, which the XDG base
        // directory rules treat the same way.
        qputenv("XDG_DATA_HOME", m_savedHome);
        qputenv("XDG_DATA_DIRS", m_savedDirs);
    }

    // Only the path is made here, not the folder. A test may therefore take the folder's existence
    // as a sign that something was written.
    QString DataHome() const { return m_root.path() + QStringLiteral("/data"); }
    QString SystemData() const { return m_root.path() + QStringLiteral("/system"); }
    QString InData(const QString& relative) const {
        return DataHome() + QLatin1Char('/') + relative;
    }

    // Builds a new object on each call, so a second call shares nothing with the first but the
    // files on disk. The program and its launcher have different paths, which lets the tests tell
    // TryExec from Exec.
    CDesktopRegistration Registration() const {
        return CDesktopRegistration(kIdentity, kNames, QStringLiteral("/opt/sampler/bin/sampler"),
                                    QStringLiteral("/opt/Sampler 100%/bin/sampler-open"),
                                    {"app16", "app32", "doc16", "doc32"});
    }

    // Removed with everything in it when the fixture is destroyed, and Google Test makes a new
    // fixture for each test.
    QTemporaryDir m_root;
    QByteArray m_savedHome;
    QByteArray m_savedDirs;
};

TEST_F(DesktopRegistration, WritesEntryPackageAndIcons) {
    ASSERT_TRUE(Registration().Register());

    const QByteArray entry = ReadAll(InData(kEntry));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\nName=Sampler\n"
                                 "GenericName=Sheet Sampler\nComment=Sample sheets\n"))
        << entry.constData();
    // The blank forces the quotes and the percent sign is doubled, while the %f at the end stays
    // single because it is the field code for the file. The leading newline keeps the search from
    // matching inside "TryExec=".
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Sampler 100%%/bin/sampler-open\" open %f\n"))
        << entry.constData();
    // TryExec names the program itself, not the launcher.
    EXPECT_TRUE(entry.contains("\nTryExec=/opt/sampler/bin/sampler\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-sampler-sheet;\n"));
    EXPECT_TRUE(entry.contains("\nIcon=sampler\n"));
    EXPECT_TRUE(entry.contains("\nCategories=Office;Education;\n"));
    EXPECT_TRUE(entry.contains("\nKeywords=sample;sheet;\n"));
    // A desktop starts an entry's actions without a file: none is offered.
    EXPECT_FALSE(entry.contains("Actions=")) << entry.constData();
    EXPECT_FALSE(entry.contains("[Desktop Action")) << entry.constData();

    // The icon name in the package must equal the base name of the document icon files, or the
    // desktop would not find them.
    const QByteArray package = ReadAll(InData(kPackage));
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-sampler-sheet\">"));
    EXPECT_TRUE(package.contains("<comment>Sampler Sheet</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.smp\"/>"));
    EXPECT_TRUE(package.contains("<icon name=\"application-x-sampler-sheet\"/>"));

    const QByteArray expected[] = {"app16", "app32", "doc16", "doc32"};
    for (int i = 0; i < kIcons.size(); ++i)
        EXPECT_EQ(ReadAll(InData(kIcons.at(i))), expected[i]) << kIcons.at(i).toStdString();

    // The tool is optional: without it registration still succeeds, but no compiled list exists to
    // look at.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        // The compiled database knows the type, so the desktop can use it.
        EXPECT_TRUE(ReadAll(InData(QStringLiteral("mime/globs2")))
                        .contains("application/x-sampler-sheet:*.smp"));
    }
    // The package and compiled list just written claim the extension too, but for this program's
    // own type, which must not count as foreign.
    EXPECT_FALSE(Registration().HasForeignAssociation());
}

TEST_F(DesktopRegistration, SecondRunChangesNothing) {
    ASSERT_TRUE(Registration().Register());
    const QDateTime written = QFileInfo(InData(kPackage)).lastModified();
    // The list serves as a probe: a second run of the database tool would bring it back. An
    // unchanged time on the package shows in the same way that the file was not written again.
    QFile::remove(InData(QStringLiteral("mime/globs2")));
    ASSERT_TRUE(Registration().Register());
    EXPECT_EQ(QFileInfo(InData(kPackage)).lastModified(), written);
    EXPECT_FALSE(QFile::exists(InData(QStringLiteral("mime/globs2"))))
        << "caches refreshed with nothing changed";
}

// A start that ended before its refresh ran leaves the caches behind the
// files; the next start, with nothing to write, still refreshes them.
TEST_F(DesktopRegistration, CachesBehindTheFilesAreRefreshedLater) {
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // Without icons: the icon cache tool refuses the stand-in icon data.
    const CDesktopRegistration registration(kIdentity, kNames,
                                            QStringLiteral("/opt/sampler/bin/sampler"),
                                            QStringLiteral("/opt/sampler/bin/sampler-open"), {});
    ASSERT_TRUE(registration.Register());
    // Starts as true so that the false expected below must come from WriteFiles() and not from the
    // initial value.
    bool refreshDue = true;
    ASSERT_TRUE(registration.WriteFiles(refreshDue));
    EXPECT_FALSE(refreshDue) << "nothing changed and the caches are up to date";

    // The compiled database dates from before the package was last written.
    QFile cache(InData(QStringLiteral("mime/mime.cache")));
    // ReadWrite keeps the content, where WriteOnly would empty the file. The file has to be open
    // for its time to be set.
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    const QDateTime written = QFileInfo(InData(kPackage)).lastModified();
    // Sixty seconds is a clear gap, so the coarse time stamps of some file systems cannot hide the
    // difference.
    ASSERT_TRUE(cache.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    cache.close();
    ASSERT_TRUE(registration.WriteFiles(refreshDue));
    EXPECT_TRUE(refreshDue) << "the package is newer than the compiled database";

    // WriteFiles() only reports that a refresh is due and leaves the cache old, so this call still
    // finds it behind the package.
    ASSERT_TRUE(registration.Register()); // refreshes, with nothing to write
    EXPECT_GT(QFileInfo(InData(QStringLiteral("mime/mime.cache"))).lastModified(), written);
    ASSERT_TRUE(registration.WriteFiles(refreshDue));
    EXPECT_FALSE(refreshDue);

    // With no cache there is no time to compare, and this must count as out of date too.
    QFile::remove(InData(QStringLiteral("mime/mime.cache")));
    ASSERT_TRUE(registration.WriteFiles(refreshDue));
    EXPECT_TRUE(refreshDue) << "no compiled database";
}

// Each claim gives the extension to another type in a different place: a package source, or a
// compiled list with or without the leading weight. The first one writes the pattern as "*.SMP",
// so the comparison must ignore case.
TEST_F(DesktopRegistration, ForeignAssociationIsLeftAlone) {
    const struct {
        const char* name;
        QString file;
        QByteArray content;
    } claims[] = {
        {"package in the system data", SystemData() + QStringLiteral("/mime/packages/other.xml"),
         "<?xml version=\"1.0\"?>\n<mime-info "
         "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
         "<mime-type type=\"application/x-other\"><glob "
         "pattern=\"*.SMP\"/></mime-type></mime-info>\n"},
        {"compiled glob list of the user", InData(QStringLiteral("mime/globs2")),
         "50:application/x-other:*.smp\n"},
        {"compiled glob list in the system data", SystemData() + QStringLiteral("/mime/globs2"),
         "# comment\n50:text/plain:*.txt\n50:application/x-other:*.smp\n"},
        {"older glob list in the system data", SystemData() + QStringLiteral("/mime/globs"),
         "application/x-other:*.smp\n"},
    };
    for (const auto& claim : claims) {
        WriteAll(claim.file, claim.content);
        EXPECT_TRUE(Registration().HasForeignAssociation()) << claim.name;
        // Leaving the document type to the other program is not a failure: the result is still
        // true.
        EXPECT_TRUE(Registration().Register()) << claim.name;
        EXPECT_FALSE(QFile::exists(InData(kPackage))) << claim.name;
        EXPECT_FALSE(QFile::exists(InData(kIcons.at(2)))) << claim.name;
        // In the second case the claim sits in the user's own compiled list, so running the
        // database tool would overwrite it.
        EXPECT_EQ(ReadAll(claim.file), claim.content) << claim.name;
        // The program itself is still offered.
        EXPECT_TRUE(QFile::exists(InData(kEntry))) << claim.name;
        // The claims share one data folder, so each must go before the next or it would hide
        // whether the next is recognised.
        QFile::remove(claim.file);
    }
}

TEST_F(DesktopRegistration, UnwritableDataFolderSkipsSilently) {
    WriteAll(m_root.path() + QStringLiteral("/plain-file"), "x");
    // A folder cannot be made below a plain file, whatever rights the test runs with; a folder
    // made read-only would not stop root.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/plain-file/data")));
    EXPECT_FALSE(Registration().Register());
    EXPECT_TRUE(QFileInfo(m_root.path() + QStringLiteral("/plain-file")).isFile());
}

// Everything below the data folder, files and folders, relative and sorted,
// one a line; the caches that the tools refresh over what is left are not
// listed.
std::string Tree(const QString& root) {
    QStringList paths;
    // Hidden entries are listed so that a leftover with a leading dot is noticed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    // Only the two cache files are dropped from the list. Their folders still count, so an empty
    // result means that the folders are gone as well.
    paths.removeAll(QStringLiteral("applications/mimeinfo.cache"));
    paths.removeAll(QStringLiteral("icons/hicolor/icon-theme.cache"));
    // Directory order is not fixed; sorting makes the text comparable and puts each folder before
    // what it holds.
    paths.sort();
    return paths.join(QLatin1Char('\n')).toStdString();
}

// Unregistering leaves nothing of the registration behind (the folders and
// the desktop's caches it made included) but what other programs' files
// still need.
TEST_F(DesktopRegistration, UnregisterRemovesEverythingWritten) {
    // Decides only whether the compiled list must exist before unregistering; the expected remains
    // are the same with and without the tool.
    const bool mimeTool =
        !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty();
    const struct {
        const char* name;
        QString otherFile; // another program's file, kept
        const char* left;  // what stays below the data folder
    } cases[] = {
        {"alone", {}, ""},
        {"beside another program's entry", QStringLiteral("applications/other.desktop"),
         "applications\n"
         "applications/other.desktop"},
        {"beside another program's icon", QStringLiteral("icons/hicolor/16x16/apps/other.png"),
         "icons\n"
         "icons/hicolor\n"
         "icons/hicolor/16x16\n"
         "icons/hicolor/16x16/apps\n"
         "icons/hicolor/16x16/apps/other.png"},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the data folder is emptied before each.
        QDir(DataHome()).removeRecursively();
        // Register() makes the folders and, with the tools installed, the
        // caches; then one more program's file.
        ASSERT_TRUE(Registration().Register()) << c.name;
        if (mimeTool) {
            // Makes sure that there are compiled files to remove; otherwise the empty tree
            // expected later would prove less.
            ASSERT_TRUE(QFile::exists(InData(QStringLiteral("mime/globs2")))) << c.name;
        }
        if (!c.otherFile.isEmpty())
            WriteAll(InData(c.otherFile), "other");
        ASSERT_TRUE(Registration().Unregister()) << c.name;
        EXPECT_EQ(Tree(DataHome()), c.left) << c.name;
    }
}

// Another program's MIME package keeps the compiled database and its folders.
TEST_F(DesktopRegistration, UnregisterKeepsAnotherProgramsMimeDatabase) {
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // Planted before Register(), so the compiled database holds both types and unregistering has
    // to take out just one of them.
    WriteAll(InData(QStringLiteral("mime/packages/other.xml")),
             "<?xml version=\"1.0\"?>\n<mime-info "
             "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
             "<mime-type type=\"application/x-other\"><glob "
             "pattern=\"*.oth\"/></mime-type></mime-info>\n");
    ASSERT_TRUE(Registration().Register());
    ASSERT_TRUE(Registration().Unregister());
    EXPECT_FALSE(QFile::exists(InData(kPackage)));
    // The list must have been compiled again from the remaining package: the other pattern is
    // there and this program's type is not.
    const QByteArray globs = ReadAll(InData(QStringLiteral("mime/globs2")));
    EXPECT_TRUE(globs.contains("application/x-other:*.oth")) << globs.constData();
    EXPECT_FALSE(globs.contains("sampler")) << globs.constData();
}

// An installation is found by its layout below any prefix, and only when
// the desktop reads its data folder and the program's entry is there.
TEST_F(DesktopRegistration, InstallationIsFoundByItsLayout) {
    const QString prefix = m_root.path() + QStringLiteral("/usr");
    // The entry exists only below this prefix, and no case has one next to the build folder's
    // program.
    WriteAll(prefix + QStringLiteral("/share/applications/sampler.desktop"), "[Desktop Entry]\n");
    WriteAll(prefix + QStringLiteral("/bin/sampler"), "");
    WriteAll(m_root.path() + QStringLiteral("/build/bin/sampler"), "");
    // The link leads to the prefix folder, so the same program has two paths. The one through the
    // link must be resolved before it is compared with the data folders.
    ASSERT_TRUE(QFile::link(prefix, m_root.path() + QStringLiteral("/link")));
    // Folder names relative to the prefix: with "bin" and "share", a program at /usr/bin/sampler
    // has its data in /usr/share.
    const CDesktopRegistration::InstallLayout standard{QStringLiteral("bin"),
                                                       QStringLiteral("share")};
    const struct {
        const char* name;
        // No file is made at games/sampler, yet that case expects true, so the path's place in the
        // layout must be enough.
        QString program;
        QString dataDirs;
        CDesktopRegistration::InstallLayout layout;
        bool installed;
    } cases[] = {
        {"installed", prefix + QStringLiteral("/bin/sampler"),
         QStringLiteral("/nowhere:") + prefix + QStringLiteral("/share"), standard, true},
        {"data folder written with a trailing slash", prefix + QStringLiteral("/bin/sampler"),
         prefix + QStringLiteral("/share/"), standard, true},
        {"reached through a link", m_root.path() + QStringLiteral("/link/bin/sampler"),
         prefix + QStringLiteral("/share"), standard, true},
        {"other folder names",
         prefix + QStringLiteral("/games/sampler"),
         prefix + QStringLiteral("/share"),
         {QStringLiteral("games"), QStringLiteral("share")},
         true},
        {"a build folder", m_root.path() + QStringLiteral("/build/bin/sampler"),
         prefix + QStringLiteral("/share"), standard, false},
        {"data folder the desktop does not read", prefix + QStringLiteral("/bin/sampler"),
         QStringLiteral("/nowhere"), standard, false},
        {"program outside the bin folder", prefix + QStringLiteral("/sampler"),
         prefix + QStringLiteral("/share"), standard, false},
        {"installed elsewhere than the build said",
         prefix + QStringLiteral("/bin/sampler"),
         prefix + QStringLiteral("/share"),
         {QStringLiteral("bin"), QStringLiteral("data")},
         false},
    };
    for (const auto& c : cases) {
        // Set before the registration is made and asked, because the data folders come from the
        // environment.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(c.dataDirs));
        const CDesktopRegistration registration(kIdentity, kNames, c.program,
                                                QStringLiteral("/opt/sampler-open"), {});
        EXPECT_EQ(registration.IsInstalled(c.layout), c.installed) << c.name;
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(prefix + QStringLiteral("/share")));
    QFile::remove(prefix + QStringLiteral("/share/applications/sampler.desktop"));
    EXPECT_FALSE(Registration().IsInstalled(standard)) << "without the program's entry";
}

// A per-user registration that names this program, or a program gone, is
// removed whole; one of another program that exists, or a bare name, stays.
TEST_F(DesktopRegistration, StaleUserRegistrationIsRemoved) {
    // Both files are created because the outcome depends on whether the program named in the old
    // entry still exists. The path below "gone" is never created.
    const QString program = m_root.path() + QStringLiteral("/usr/bin/sampler");
    const QString other = m_root.path() + QStringLiteral("/build/bin/sampler");
    WriteAll(program, "");
    WriteAll(other, "");
    const struct {
        const char* name;
        QString tryExec;
        bool removed;
    } cases[] = {
        {"this program", program, true},
        {"a program gone", m_root.path() + QStringLiteral("/gone/bin/sampler"), true},
        {"another program", other, false},
        {"a bare name", QStringLiteral("sampler"), false},
    };
    for (const auto& c : cases) {
        QDir(DataHome()).removeRecursively();
        // An absolute path goes through a real registration, which writes it as TryExec. The bare
        // name is put into a minimal entry by hand.
        if (QDir::isAbsolutePath(c.tryExec)) {
            ASSERT_TRUE(CDesktopRegistration(kIdentity, kNames, c.tryExec,
                                             QStringLiteral("/opt/sampler-open"),
                                             {"app16", {}, {}, {}})
                            .Register())
                << c.name;
        } else {
            WriteAll(InData(kEntry), "[Desktop Entry]\nTryExec=" + c.tryExec.toUtf8() + "\n");
        }
        // Taken after registering, so the cases that must stay can be compared with the exact set
        // of files and folders.
        const std::string before = Tree(DataHome());
        bool refreshDue = false;
        // This object is handed no icons, yet the icon written above must go as well: the cleanup
        // cannot rely on its own icon data to know what to delete.
        EXPECT_TRUE(CDesktopRegistration(kIdentity, kNames, program,
                                         QStringLiteral("/opt/sampler-open"), {})
                        .RemoveStaleUserFiles(refreshDue))
            << c.name;
        // A refresh is due exactly when something was removed; caches of an untouched registration
        // need none.
        EXPECT_EQ(refreshDue, c.removed) << c.name;
        EXPECT_EQ(Tree(DataHome()), c.removed ? std::string() : before) << c.name;
    }
    // Starts as true, unlike in the loop, so that the call has to clear it.
    bool refreshDue = true;
    QDir(DataHome()).removeRecursively();
    EXPECT_TRUE(
        CDesktopRegistration(kIdentity, kNames, program, QStringLiteral("/opt/sampler-open"), {})
            .RemoveStaleUserFiles(refreshDue));
    EXPECT_FALSE(refreshDue) << "nothing registered, nothing to refresh";
}

TEST_F(DesktopRegistration, ControlCharacterInAPathWritesNothing) {
    // Written as it stands, the line break would end the TryExec value and start a second Exec
    // line in the entry. The whole registration is refused instead of the character being dropped.
    const CDesktopRegistration registration(kIdentity, kNames, QStringLiteral("/opt/a\nExec=evil"),
                                            QStringLiteral("/opt/b"), {});
    EXPECT_FALSE(registration.Register());
    EXPECT_FALSE(QFile::exists(InData(kEntry)));
}

// Names come from the program's string table and may hold any text.
TEST_F(DesktopRegistration, NamesAreEscapedInThePackage) {
    // Only the type name is replaced; it holds the three characters that would break the XML text.
    // MimePackage() returns the package as text, so nothing needs to be written for this check.
    const CDesktopRegistration registration(
        kIdentity, {kNames.title, QStringLiteral("Notes & <Sketches>"), kNames.documentExtension},
        QStringLiteral("/opt/a"), QStringLiteral("/opt/b"), {});
    EXPECT_TRUE(
        registration.MimePackage().contains("<comment>Notes &amp; &lt;Sketches&gt;</comment>"));
}

// A program without a name, or without a document type, registers no more
// than it has: nothing at all, or the program alone.
TEST_F(DesktopRegistration, MissingNamesRegisterNoMore) {
    // An empty identity has no program name to build file names from, so the call fails.
    EXPECT_FALSE(
        CDesktopRegistration({}, kNames, QStringLiteral("/opt/a"), QStringLiteral("/opt/b"), {})
            .Register());
    // SetUp() does not create this folder, so its absence shows that the refusal came before any
    // folder was made.
    EXPECT_FALSE(QFileInfo::exists(DataHome()));

    // The identity still has a MIME type here, but the type name and the extension are empty. That
    // must be enough to leave out both the MimeType line and the package while the entry is
    // written.
    ASSERT_TRUE(CDesktopRegistration(kIdentity, {kNames.title, {}, {}}, QStringLiteral("/opt/a"),
                                     QStringLiteral("/opt/b"), {})
                    .Register());
    EXPECT_FALSE(ReadAll(InData(kEntry)).contains("MimeType="));
    EXPECT_FALSE(QFile::exists(InData(kPackage)));
}

} // namespace

} // namespace dravontile
