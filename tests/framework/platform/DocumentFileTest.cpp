/*
 * Checks how CDocumentFile saves, opens and names document files, and the messages CFileException
 * builds when that fails. The tests run against real files in scratch folders and compare both the
 * reported cause or text and what is on disk afterwards, so a refused save must leave names and
 * contents as they were. The fixture hands out paths in its folder and lists it, hidden entries
 * included, to expose left-over temporary files. Failures are provoked through permission bits,
 * odd file types and a lowered file size limit, and tests that change modes or limits put them
 * back before their folder is removed.
 */
#include "framework/platform/DocumentFile.h"
#include "FileBytes.h"
#include "NativeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

namespace {

using test::ReadBytes;
using test::WriteBytes;

class DocumentFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_folder.filePath(name); }

    // The names in the scratch folder, so that a left-over temporary file shows.
    QStringList Names() const {
        // Hidden is needed because temporary files begin with a dot, and System because a named
        // pipe is listed under it. Sorting by name lets tests compare against a fixed list.
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // gtest makes a new fixture for each test, so each one starts with an empty folder, which is
    // deleted with its content afterwards.
    QTemporaryDir m_folder;
};

// The title is cut at the first space, #, %, ;, / or backslash and the extension is added to what
// is left: "Case 12" becomes "Case.dvn". An extension already in the title is not recognised,
// hence "x.dvn.dvn". If nothing is left, as with " leading", the result is empty and not a bare
// ".dvn".
TEST_F(DocumentFileTest, ProposedName) {
    const struct {
        const char* title;
        const char* proposed;
    } rows[] = {
        {"Dravon1", "Dravon1.dvn"},
        {"Case 12", "Case.dvn"},
        {"a#b", "a.dvn"},
        {"a%b", "a.dvn"},
        {"a;b", "a.dvn"},
        {"a/b", "a.dvn"},
        {"a\\b", "a.dvn"},
        {"x.dvn", "x.dvn.dvn"},
        {"Zoë", "Zoë.dvn"},
        {" leading", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(CDocumentFile::ProposedFileName(QString::fromUtf8(row.title), ".dvn"),
                  QString::fromUtf8(row.proposed));
    }
}

TEST_F(DocumentFileTest, SavesAnEmptyFileAndReplacesAnOldOne) {
    CFileException error;
    // The exception object is passed even though the save succeeds, to show that its cause stays
    // at none.
    ASSERT_TRUE(CDocumentFile::WriteWhole(PathOf("Dravon1.dvn"), QByteArray(), &error));
    EXPECT_EQ(error.GetCause(), CFileException::none);
    EXPECT_EQ(QFileInfo(PathOf("Dravon1.dvn")).size(), 0);

    WriteBytes(PathOf("old.dvn"), "something from another program");
    ASSERT_TRUE(CDocumentFile::WriteWhole(PathOf("old.dvn"), QByteArray()));
    EXPECT_EQ(QFileInfo(PathOf("old.dvn")).size(), 0);

    // A replaced file keeps its permissions; a symbolic link keeps pointing at
    // the file, which is the one replaced.
    ::chmod(QFile::encodeName(PathOf("old.dvn")).constData(), 0640);
    ASSERT_TRUE(QFile::link(PathOf("old.dvn"), PathOf("link.dvn")));
    // Content is put back so that a size of 0 below can come only from the save made through the
    // link.
    WriteBytes(PathOf("old.dvn"), "again");
    ASSERT_TRUE(CDocumentFile::WriteWhole(PathOf("link.dvn"), QByteArray()));
    EXPECT_TRUE(QFileInfo(PathOf("link.dvn")).isSymLink());
    EXPECT_EQ(QFileInfo(PathOf("old.dvn")).size(), 0);
    // Qt keeps one hex digit each for owner, current user, group and others. Mode 0640 therefore
    // reads as 0x6640, the 6 appearing twice because this process owns the file.
    EXPECT_EQ(QFileInfo(PathOf("old.dvn")).permissions() & 0x7777,
              QFileDevice::Permissions(0x6640));
    EXPECT_EQ(Names(), QStringList({"Dravon1.dvn", "link.dvn", "old.dvn"}));
}

// "caf\xE9.dvn", a Latin-1 name, is "caf\uDCE9.dvn" in the program.
TEST(DocumentFileNames, SavesAndOpensANameThatIsNotText) {
    const CNativeFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString path = folder.Path() + QStringView(u"/caf\xDCE9.dvn").toString();
    ASSERT_TRUE(CDocumentFile::WriteWhole(path, "first"));
    // The second save has to find the file the first one made. If the name were converted
    // differently on the way, a second entry would show in the listing below.
    ASSERT_TRUE(CDocumentFile::WriteWhole(path, "second"));
    EXPECT_EQ(folder.Names(), QByteArrayList({"caf\xE9.dvn"})); // no temporary file left
    EXPECT_TRUE(CDocumentFile::IsWritableFile(path));
    QFile file;
    ASSERT_TRUE(CDocumentFile::OpenForReading(path, file));
    EXPECT_EQ(file.readAll(), "second");

    // The undecodable byte is now in a folder name, so creating folders must map names the same
    // way as creating files.
    const QString deep = folder.Path() + QStringView(u"/d\xDCFF/e/f.txt").toString();
    ASSERT_TRUE(CDocumentFile::WriteWholeInNewFolders(deep, "x"));
    EXPECT_EQ(folder.Names("d\xFF/e"), QByteArrayList({"f.txt"}));
}

TEST_F(DocumentFileTest, OnlyAFileWithWriteBitsThatMayBeWrittenIsSavedInPlace) {
    WriteBytes(PathOf("open.dvn"), "x");
    WriteBytes(PathOf("locked.dvn"), "x");
    ::chmod(QFile::encodeName(PathOf("locked.dvn")).constData(), 0444);
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.dvn")));
    EXPECT_TRUE(CDocumentFile::IsWritableFile(PathOf("open.dvn")));
    // Mode 0444 has to give false for a superuser as well, since this test is not skipped for one;
    // merely asking the system for write access would not do.
    EXPECT_FALSE(CDocumentFile::IsWritableFile(PathOf("locked.dvn")));
    EXPECT_FALSE(CDocumentFile::IsWritableFile(PathOf("missing.dvn")));
    EXPECT_FALSE(CDocumentFile::IsWritableFile(""));
}

TEST_F(DocumentFileTest, WritesIntoNewFoldersUnlessOneCannotBeMade) {
    ASSERT_TRUE(CDocumentFile::WriteWholeInNewFolders(PathOf("a/b/file.txt"), "first"));
    // The folders exist by now, so this covers the case where none has to be made and an existing
    // file is replaced.
    ASSERT_TRUE(CDocumentFile::WriteWholeInNewFolders(PathOf("a/b/file.txt"), "second, longer"));
    EXPECT_EQ(ReadBytes(PathOf("a/b/file.txt")), QByteArray("second, longer"));
    EXPECT_EQ(QDir(PathOf("a/b")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("file.txt")});

    // A regular file stands where a folder would have to be made.
    WriteBytes(PathOf("plain"), "kept");
    CFileException error;
    // "plain" is a regular file, so "plain/inside" cannot be created. The cause must be badPath,
    // and the file in the way must survive.
    EXPECT_FALSE(
        CDocumentFile::WriteWholeInNewFolders(PathOf("plain/inside/file.txt"), "lost", &error));
    EXPECT_EQ(error.GetCause(), CFileException::badPath);
    EXPECT_EQ(ReadBytes(PathOf("plain")), QByteArray("kept"));
}

TEST_F(DocumentFileTest, AFailedSaveNamesItsCauseAndChangesNothing) {
    WriteBytes(PathOf("plain"), "x");
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.dvn")));
    // 300 letters plus ".dvn" make 304 bytes, more than the 255 that common Linux file systems
    // allow for one name.
    const QString longName = PathOf(QString(300, u'n') + ".dvn");
    // The pipe has no reader, so a plain blocking open for writing would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe.dvn")).constData(), 0600), 0);
    const struct {
        const char* what;
        QString path;
        CFileException::Cause cause;
        QString message;
    } rows[] = {
        {"empty name", "", CFileException::invalidFileName, "Invalid filename."},
        {"name too long", longName, CFileException::invalidFileName, "Invalid filename."},
        {"name ends in a slash", PathOf("x/"), CFileException::invalidFileName,
         "Invalid filename."},
        {"missing folder", PathOf("none/a.dvn"), CFileException::badPath,
         PathOf("none/a.dvn") + " contains an invalid path."},
        {"folder is a file", PathOf("plain/a.dvn"), CFileException::badPath,
         PathOf("plain/a.dvn") + " contains an invalid path."},
        {"a folder of that name", PathOf("folder.dvn"), CFileException::accessDenied,
         "Access to " + PathOf("folder.dvn") + " was denied."},
        {"a named pipe of that name", PathOf("pipe.dvn"), CFileException::accessDenied,
         "Access to " + PathOf("pipe.dvn") + " was denied."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CFileException error;
        EXPECT_FALSE(CDocumentFile::WriteWhole(row.path, QByteArray(), &error));
        EXPECT_EQ(error.GetCause(), row.cause);
        EXPECT_EQ(error.GetErrorMessage(), row.message);
    }
    // The three entries set up above are all that may remain: no target from a failed row and no
    // temporary file.
    EXPECT_EQ(Names(), QStringList({"folder.dvn", "pipe.dvn", "plain"}));
    // Writing a new file and renaming it over the pipe would have left a regular file here.
    EXPECT_FALSE(QFileInfo(PathOf("pipe.dvn")).isFile());
    EXPECT_EQ(ReadBytes(PathOf("plain")), "x");
}

// A file without any write permission bit is read-only for every user: the
// superuser, whom the bits do not bind, is refused as well, and the file
// keeps its content and its mode.
TEST_F(DocumentFileTest, FileWithoutWriteBitsIsDeniedToEveryUser) {
    // The modes are read for all, read for the owner alone, and read with execute, which shows
    // that execute bits do not count as permission to write.
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        const QString path = PathOf("readonly.dvn");
        // Each round starts from a new file, so neither mode nor content carries over from the one
        // before.
        QFile::remove(path);
        WriteBytes(path, "good");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        CFileException error;
        EXPECT_FALSE(CDocumentFile::WriteWhole(path, QByteArray(), &error));
        EXPECT_EQ(error.GetErrorMessage(), "Access to " + path + " was denied.");
        EXPECT_EQ(ReadBytes(path), "good");
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The mask drops the file type bits from st_mode and leaves the permission bits with
        // setuid, setgid and sticky.
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(Names(), QStringList({"readonly.dvn"}));
        ::chmod(QFile::encodeName(path).constData(), 0600);
    }
}

// Whether permission bits bind this process: they do not for a superuser
// (CAP_DAC_OVERRIDE), under which tests often run in containers.
bool PermissionBitsBind(const QString& folder) {
    const QString probe = folder + "/probe";
    QDir().mkpath(probe);
    ::chmod(QFile::encodeName(probe).constData(), 0500);
    // The temporary QFile closes at the end of this statement. Creating a file in a folder of mode
    // 0500 succeeds only where the bits do not bind.
    const bool created = QFile(probe + "/x").open(QIODevice::WriteOnly);
    ::chmod(QFile::encodeName(probe).constData(), 0700);
    // Write permission had to be restored first, or an ordinary user could not delete what is
    // inside the probe folder.
    QDir(probe).removeRecursively();
    return !created;
}

TEST_F(DocumentFileTest, ReadOnlyFolderOrFileIsDenied) {
    if (!PermissionBitsBind(m_folder.path()))
        GTEST_SKIP() << "permission bits do not bind this user (superuser)";
    ASSERT_TRUE(QDir().mkpath(PathOf("locked")));
    // The file goes in while the folder is still writable; the folder is locked further down.
    WriteBytes(PathOf("locked/case.dvn"), "good");
    WriteBytes(PathOf("readonly.dvn"), "good");
    WriteBytes(PathOf("secret.dvn"), "good");
    ::chmod(QFile::encodeName(PathOf("secret.dvn")).constData(), 0);
    QFile unreadable;
    CFileException openError;
    // With mode 0 not even the owner may read, so opening fails with the same wording as a refused
    // save.
    EXPECT_FALSE(CDocumentFile::OpenForReading(PathOf("secret.dvn"), unreadable, &openError));
    EXPECT_EQ(openError.GetErrorMessage(), "Access to " + PathOf("secret.dvn") + " was denied.");
    ::chmod(QFile::encodeName(PathOf("locked")).constData(), 0500);
    ::chmod(QFile::encodeName(PathOf("readonly.dvn")).constData(), 0400);

    // Three different refusals: an existing file in a read-only folder, a new name in that folder,
    // and a read-only file in a writable folder. In the first the file itself is writable; it is
    // the folder that accepts no new entries.
    for (const QString& path :
         {PathOf("locked/case.dvn"), PathOf("locked/new.dvn"), PathOf("readonly.dvn")}) {
        SCOPED_TRACE(path.toStdString());
        CFileException error;
        EXPECT_FALSE(CDocumentFile::WriteWhole(path, QByteArray(), &error));
        EXPECT_EQ(error.GetErrorMessage(), "Access to " + path + " was denied.");
    }
    EXPECT_EQ(ReadBytes(PathOf("locked/case.dvn")), "good");
    EXPECT_EQ(ReadBytes(PathOf("readonly.dvn")), "good");
    // Mode 0500 still allows listing. Write permission is given back only after this check, and
    // the scratch folder needs it to be removed completely.
    EXPECT_EQ(
        QDir(PathOf("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"case.dvn"}));
    ::chmod(QFile::encodeName(PathOf("locked")).constData(), 0700);
}

// A write that runs out of room part-way, as on a full disk: the process may
// not make files larger than 64 KiB for the moment (this works for a
// superuser too). Writing beyond the limit fails with EFBIG instead of
// raising SIGXFSZ, which is ignored meanwhile.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, so there is no moment at which an
    // oversized write could kill the process.
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Starting from a copy keeps the hard limit unchanged. Only the soft limit drops, and an
        // unprivileged process may raise that again up to the hard one.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted first, while SIGXFSZ is still
    // ignored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly while another object
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(DocumentFileTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoDebris) {
    WriteBytes(PathOf("good.dvn"), "the good file");
    // 1 MiB is 16 times the 64 KiB limit, so the write starts well and fails part-way.
    const QByteArray big(1024 * 1024, 'z');
    CFileException replace;
    CFileException create;
    {
        // The limit holds for this block alone. The exceptions are declared outside it so that the
        // checks, and any output gtest writes, run without the limit.
        const FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(CDocumentFile::WriteWhole(PathOf("good.dvn"), big, &replace));
        EXPECT_FALSE(CDocumentFile::WriteWhole(PathOf("new.dvn"), big, &create));
    }
    // EFBIG from the size limit has to be reported as a full disk, for a replaced file and for a
    // new one alike.
    EXPECT_EQ(replace.GetCause(), CFileException::diskFull);
    EXPECT_EQ(replace.GetErrorMessage(),
              "The disk is full; " + PathOf("good.dvn") + " could not be written.");
    EXPECT_EQ(create.GetCause(), CFileException::diskFull);
    EXPECT_EQ(ReadBytes(PathOf("good.dvn")), "the good file");
    EXPECT_EQ(Names(), QStringList({"good.dvn"})); // no half-made new.dvn, no temporary file
}

// A save killed while it wrote leaves its temporary file behind; the next
// save into the folder removes it once it is a minute old, and nothing else.
TEST_F(DocumentFileTest, ALaterSaveRemovesStaleTemporaryFilesOfOursOnly) {
    // Sets access and modification time the given number of seconds back. AT_SYMLINK_NOFOLLOW
    // changes a link's own times instead of those of its target. A failed ASSERT leaves just this
    // lambda, not the test.
    const auto age = [&](const QString& name, int seconds) {
        const struct timespec times[2] = {{::time(nullptr) - seconds, 0},
                                          {::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(PathOf(name)).constData(), times,
                              AT_SYMLINK_NOFOLLOW),
                  0)
            << name.toStdString();
    };
    const struct {
        const char* name;
        int ageSeconds;
        bool removed;
    } rows[] = {
        {".case.dvn.tmp-x0byu7ua", 120, true},   // a save of case.dvn cut short
        {".other.dvn.tmp-00000000", 3600, true}, // of another file in the folder
        {".case.dvn.tmp-k2m9q0zz", 5, false},    // a save in progress
        {".case.dvn.xbyu7u", 120, false},        // not our form
        {".notes.tmp-abcdefg", 120, false},      // 7 characters, not 8
        {".notes.tmp-ABCDEFGH", 120, false},     // not [0-9a-z]
        {"case.dvn.tmp-abcdefgh", 120, false},   // not hidden
        {".tmp-abcdefgh", 120, false},           // no file name in it
        {".bashrc", 120, false},
    };
    for (const auto& row : rows) {
        // Writing sets a new modification time, so the file has to be aged after it is written.
        WriteBytes(PathOf(row.name), "left over");
        age(row.name, row.ageSeconds);
    }
    // A folder and a link whose names fit the pattern and whose age is past a minute: both must
    // stay, because only regular files may be cleared away.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(".folder.tmp-abcdefgh"));
    age(".folder.tmp-abcdefgh", 120);
    ASSERT_TRUE(QFile::link(PathOf(".bashrc"), PathOf(".link.tmp-abcdefgh")));
    age(".link.tmp-abcdefgh", 120);

    // This one save triggers the clean-up. Its own target matches two of the rows by name, while
    // ".other.dvn.tmp-00000000" shows that leftovers of other files go too.
    ASSERT_TRUE(CDocumentFile::WriteWhole(PathOf("case.dvn"), "saved"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QFileInfo::exists(PathOf(row.name)), !row.removed);
    }
    EXPECT_TRUE(QFileInfo(PathOf(".folder.tmp-abcdefgh")).isDir());
    EXPECT_TRUE(QFileInfo(PathOf(".link.tmp-abcdefgh")).isSymLink());
    EXPECT_EQ(ReadBytes(PathOf("case.dvn")), "saved");
}

TEST_F(DocumentFileTest, OpensAnyFileWithoutReadingIt) {
    WriteBytes(PathOf("empty.dvn"), "");
    WriteBytes(PathOf("notes.txt"), "Patient notes\nline two\n");
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: 8 bytes of signature, 4 of length and 4 of "IHDR" make 16.
    WriteBytes(PathOf("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    {
        QFile sparse(PathOf("huge.dvn"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // 4 GiB is 2 to the power of 32, one more than an unsigned 32-bit size can hold. The cast
        // comes first so that the multiplication is done in 64 bits.
        ASSERT_TRUE(sparse.resize(qint64(4) * 1024 * 1024 * 1024)); // 4 GiB, no blocks used
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe")).constData(), 0600), 0);

    const struct {
        const char* name;
        qint64 size;
    } rows[] = {{"empty.dvn", 0},
                {"notes.txt", 23},
                {"picture.png", 16},
                {"huge.dvn", qint64(4) * 1024 * 1024 * 1024},
                {"pipe", 0}}; // no writer: must not wait for one
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile file;
        CFileException error;
        ASSERT_TRUE(CDocumentFile::OpenForReading(PathOf(row.name), file, &error));
        EXPECT_TRUE(file.isOpen());
        EXPECT_EQ(file.pos(), 0); // nothing consumed
        // A pipe is sequential and has no meaningful size, so its row checks just that opening
        // returns and succeeds.
        if (!file.isSequential()) {
            EXPECT_EQ(file.size(), row.size);
        }
        EXPECT_EQ(error.GetCause(), CFileException::none);
    }
}

TEST_F(DocumentFileTest, AFileThatCannotBeOpenedNamesItsCause) {
    WriteBytes(PathOf("plain"), "x");
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.dvn")));
    // A missing folder reads as "was not found" here, whereas a save into one reports an invalid
    // path. The percent row shows that "%1" inside a name is not taken for a placeholder. In the
    // last row the lone surrogate, which is not text, appears in the message as U+FFFD.
    const struct {
        const char* what;
        QString path;
        QString message;
    } rows[] = {
        {"missing file", PathOf("gone.dvn"), PathOf("gone.dvn") + " was not found."},
        {"missing folder too", PathOf("gone/gone.dvn"),
         PathOf("gone/gone.dvn") + " was not found."},
        {"folder is a file", PathOf("plain/a.dvn"),
         PathOf("plain/a.dvn") + " contains an invalid path."},
        {"a folder", PathOf("folder.dvn"), "Access to " + PathOf("folder.dvn") + " was denied."},
        {"empty name", "", "Invalid filename."},
        {"percent signs kept", PathOf("100% %1 %2.dvn"),
         PathOf("100% %1 %2.dvn") + " was not found."},
        {"a name that is not text", PathOf(QStringView(u"gone\xDCFF.dvn").toString()),
         PathOf(QStringView(u"gone\xFFFD.dvn").toString()) + " was not found."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile file;
        CFileException error;
        EXPECT_FALSE(CDocumentFile::OpenForReading(row.path, file, &error));
        // After a failure the caller's QFile must be left closed, whatever the cause.
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(error.GetErrorMessage(), row.message);
    }
}

// Feeds error numbers straight to FromOsError, since conditions such as a hardware error are hard
// to bring about with real files.
TEST(FileExceptionTest, MessagesForTheRemainingCauses) {
    const QString name = "/x/a.dvn";
    using D = CFileException::Direction;
    EXPECT_EQ(CFileException::FromOsError(EMFILE, name).GetErrorMessage(),
              "/x/a.dvn could not be opened because too many files are open.");
    EXPECT_EQ(CFileException::FromOsError(ETXTBSY, name).GetErrorMessage(),
              "/x/a.dvn is in use and cannot be accessed.");
    EXPECT_EQ(CFileException::FromOsError(EIO, name).GetErrorMessage(),
              "A hardware input/output error occurred while accessing /x/a.dvn.");
    EXPECT_EQ(CFileException::FromOsError(EROFS, name).GetErrorMessage(),
              "Access to /x/a.dvn was denied.");
    // EXDEV has no message of its own and falls to the general one. Without a direction that
    // speaks of reading; the next check passes writing and gets the other verb.
    EXPECT_EQ(CFileException::FromOsError(EXDEV, name).GetErrorMessage(),
              "An unexpected error occurred while reading /x/a.dvn.");
    EXPECT_EQ(CFileException::FromOsError(EXDEV, name, D::writing).GetErrorMessage(),
              "An unexpected error occurred while writing /x/a.dvn.");
    // A default-made exception has no cause and so no text; QString's comparison treats null and
    // empty as equal.
    EXPECT_EQ(CFileException().GetErrorMessage(), QString());
}

} // namespace

} // namespace dravontile
