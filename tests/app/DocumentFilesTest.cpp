// Documents on disk through the whole program: New, Save, Save As, Open,
// Close, the recent-file list and the settings kept between runs.

#include "AppRun.h"
#include "NativeFolder.h"

#include "app/MainFrame.h"
#include "framework/core/CmdUI.h"
#include "framework/core/StandardCommands.h"
#include "framework/platform/SettingsStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using namespace apptest;

class DocumentFilesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        // Every test starts with no settings file.
        QFile::remove(CSettingsStore::DefaultFilePath(
            QStringLiteral("Local AppWizard-Generated Applications"),
            QStringLiteral("Dravontile")));
    }
    void TearDown() override { QDir::setCurrent(m_oldCurrent); }

    QString PathOf(const QString& name) const {
        return QFileInfo(m_folder.filePath(name)).absoluteFilePath();
    }

    QString MakeFile(const QString& name, const QByteArray& bytes = QByteArray()) {
        WriteBytes(PathOf(name), bytes);
        return PathOf(name);
    }

    // Types `name` (when not empty) over the file name that `dialog` proposes
    // and presses Return, as the user does.
    static void EnterFileName(QWidget* dialog, const QString& name) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        if (!name.isEmpty()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, name);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Answers the next file dialog: checks its title and filters and enters
    // `name` (the proposed one when empty). The proposed name is kept in
    // *proposed.
    static std::shared_ptr<QString> AnswerFileDialog(const QString& title, const QString& name,
                                                     bool allFiles = false) {
        auto proposed = std::make_shared<QString>();
        WhenModal([=](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), title);
            EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("Dravon Files (*.dvn)"),
                                                          QStringLiteral("All Files (*.*)")}));
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            *proposed = edit->text();
            if (allFiles) {
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_NE(types, nullptr);
                QTest::keyClick(types, Qt::Key_Down);
                EXPECT_EQ(dialog->selectedNameFilter(), "All Files (*.*)");
            }
            EnterFileName(dialog, name);
        });
        return proposed;
    }

    QTemporaryDir m_folder;
    QString m_oldCurrent;
};

TEST_F(DocumentFilesTest, SaveOfANewDocumentProposesItsTitleAndWritesAnEmptyFile) {
    AppRun run({});
    ASSERT_TRUE(run.Started());
    ASSERT_EQ(run.Documents().size(), 1u);
    CDocument* doc = run.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Dravon1");

    auto proposed = AnswerFileDialog(QStringLiteral("Save As"), QString());
    run.Command(ID_FILE_SAVE); // a document with no file is saved through Save As
    EXPECT_EQ(*proposed, "Dravon1.dvn");

    const QFileInfo saved(PathOf("Dravon1.dvn"));
    ASSERT_TRUE(saved.exists());
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(doc->GetTitle(), "Dravon1.dvn");
    CMDIChildWnd* window = run.MainFrame()->MDIGetActive();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetWindowText(), "Dravon1.dvn");
    EXPECT_EQ(doc->GetPathName(), saved.absoluteFilePath());
    EXPECT_EQ(run.RecentFiles(), QStringList({saved.absoluteFilePath()}));
    EXPECT_FALSE(doc->IsModified());

    // Save again writes to the same file without asking; a name typed without
    // extension in Save As gets ".dvn".
    WriteBytes(saved.absoluteFilePath(), "not empty");
    run.Command(ID_FILE_SAVE);
    EXPECT_EQ(QFileInfo(saved.absoluteFilePath()).size(), 0);
    AnswerFileDialog(QStringLiteral("Save As"), QStringLiteral("Second"));
    run.Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(QFileInfo::exists(PathOf("Second.dvn")));
    EXPECT_EQ(doc->GetTitle(), "Second.dvn");

    // A name in a folder that does not exist is refused inside the dialog.
    auto refused = std::make_shared<QString>();
    WhenModal([refused](QWidget* dialog) {
        WhenModal(
            [refused](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box))
                    *refused = message->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            dialog);
        EnterFileName(dialog, QStringLiteral("nowhere/x"));
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(refused->contains("The folder does not exist."));
    EXPECT_EQ(doc->GetTitle(), "Second.dvn");

    // Save goes through Save As when the file is read-only or has gone.
    QFile::setPermissions(PathOf("Second.dvn"), QFile::ReadOwner | QFile::ReadGroup);
    auto readOnly = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_SAVE);
    EXPECT_TRUE(readOnly->came);
    ASSERT_TRUE(QFile::remove(PathOf("Second.dvn")));
    auto gone = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_SAVE);
    EXPECT_TRUE(gone->came);
    EXPECT_FALSE(QFileInfo::exists(PathOf("Second.dvn")));
    EXPECT_EQ(doc->GetTitle(), "Second.dvn");
}

TEST_F(DocumentFilesTest, SaveAsOverAnExistingFileAsksFirst) {
    AppRun run({});
    ASSERT_TRUE(run.Started());
    const QString old = MakeFile(QStringLiteral("Old.dvn"), "keep me");

    // Refusing the replacement (Escape answers No) leaves the file alone and
    // the dialog open; Escape then cancels it.
    auto asked = std::make_shared<bool>(false);
    WhenModal([asked](QWidget* dialog) {
        WhenModal(
            [asked](QWidget* question) {
                *asked = qobject_cast<QMessageBox*>(question) != nullptr;
                QTest::keyClick(question, Qt::Key_Escape);
            },
            dialog);
        EnterFileName(dialog, QStringLiteral("Old.dvn")); // runs the question's own loop
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_SAVE_AS);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    EXPECT_TRUE(*asked);
    CDocument* doc = run.ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Dravon1");
}

TEST_F(DocumentFilesTest, OpensAnyFileWithoutReadingIt) {
    const QString empty = MakeFile(QStringLiteral("empty.dvn"));
    const QString text =
        MakeFile(QStringLiteral("letter.txt"), "Dear colleague,\nplease find...\n");
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 37);
    const QString bin = MakeFile(QStringLiteral("picture.png"), binary);
    // A sparse file of 4 GiB: opening it must not read it.
    const QString huge = MakeFile(QStringLiteral("huge.dvn"));
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), 4LL << 30), 0);

    AppRun run({});
    ASSERT_TRUE(run.Started());
    for (const QString& path : {empty, text, bin, huge}) {
        SCOPED_TRACE(path.toStdString());
        CDocument* doc = run.App().OpenDocumentFile(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetTitle(), QFileInfo(path).fileName());
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(run.ActiveDocument(), doc);
    }
    EXPECT_EQ(run.Documents().size(), 5u);

    // Through the Open dialog, a file of another type under "All Files".
    const QString notes = MakeFile(QStringLiteral("notes"), "no extension at all");
    AnswerFileDialog(QStringLiteral("Open"), QStringLiteral("notes"), true);
    run.Command(ID_FILE_OPEN);
    CDocument* opened = run.ActiveDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), notes);
}

// "caf\xE9.dvn", a Latin-1 name: the Open dialog does not list it, but the
// name as the program shows it (U+FFFD for the byte E9), typed in, opens it.
TEST_F(DocumentFilesTest, ANameThatIsNotTextOpensFromTheOpenDialog) {
    const CNativeFolder folder;
    ASSERT_TRUE(folder.IsValid());
    folder.Make("caf\xE9.dvn");
    QDir::setCurrent(folder.Path());
    AppRun run({});
    ASSERT_TRUE(run.Started());
    WhenModal([](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringView(u"caf\xFFFD.dvn").toString()); // QTest types ASCII only
        QTest::keyClick(edit, Qt::Key_Return);
    });
    run.Command(ID_FILE_OPEN);
    CDocument* opened = run.ActiveDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPathName(), folder.Path() + QStringView(u"/caf\xDCE9.dvn").toString());
    EXPECT_EQ(opened->GetTitle(), QStringView(u"caf\xFFFD.dvn").toString());

    auto message = AcceptMessageBox();
    EXPECT_EQ(run.App().OpenDocumentFile(folder.Path() + QStringView(u"/gone\xDCFF").toString()),
              nullptr);
    EXPECT_EQ(message->text, folder.Path() + QStringView(u"/gone\xFFFD was not found.").toString());
}

TEST_F(DocumentFilesTest, AnOpenFileIsNotOpenedTwice) {
    const QString a = MakeFile(QStringLiteral("a.dvn"));
    const QString b = MakeFile(QStringLiteral("b.dvn"));
    AppRun run({});
    ASSERT_TRUE(run.Started());
    CDocument* first = run.App().OpenDocumentFile(a);
    run.App().OpenDocumentFile(b);
    ASSERT_NE(run.ActiveDocument(), first);
    // Another spelling of the same file.
    EXPECT_EQ(run.App().OpenDocumentFile(m_folder.path() + "/./a.dvn"), first);
    EXPECT_EQ(run.ActiveDocument(), first);
    EXPECT_EQ(run.Documents().size(), 3u);
}

TEST_F(DocumentFilesTest, FailuresKeepTheDocumentAsItWas) {
    AppRun run({});
    ASSERT_TRUE(run.Started());

    // A missing file: the framework's message, no new window.
    auto message = AcceptMessageBox();
    EXPECT_EQ(run.App().OpenDocumentFile(PathOf("gone.dvn")), nullptr);
    EXPECT_EQ(message->text, PathOf("gone.dvn") + " was not found.");
    EXPECT_EQ(run.Documents().size(), 1u);

    CDocument* doc = run.ActiveDocument();
    const QString saved = PathOf("kept.dvn");
    ASSERT_TRUE(doc->DoSave(&saved));
    ASSERT_EQ(doc->GetTitle(), "kept.dvn");

    const struct {
        const char* name;
        QString target;
        QString message;
    } rows[] = {
        {"a folder", PathOf("folder"), "Access to " + PathOf("folder") + " was denied."},
        {"no such folder", PathOf("nowhere/x.dvn"),
         PathOf("nowhere/x.dvn") + " contains an invalid path."},
        {"name too long", PathOf(QString(300, QLatin1Char('x')) + ".dvn"), "Invalid filename."},
    };
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto text = AcceptMessageBox();
        EXPECT_FALSE(doc->DoSave(&row.target));
        EXPECT_EQ(text->text, row.message);
        EXPECT_EQ(doc->GetTitle(), "kept.dvn");
        EXPECT_EQ(doc->GetPathName(), saved);
    }
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"kept.dvn"}));
}

// Save As over a file that nobody may write (mode 0444): "Yes" to the
// replace question still ends in the denial, for every user, the superuser
// included; the file keeps its content and its mode, the document its name.
TEST_F(DocumentFilesTest, SaveAsOverAReadOnlyFileIsDeniedAfterTheReplaceQuestion) {
    AppRun run({});
    ASSERT_TRUE(run.Started());
    const QString old = MakeFile(QStringLiteral("Old.dvn"), "keep me");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(old, readOnly));

    auto asked = std::make_shared<bool>(false);
    auto denial = std::make_shared<std::shared_ptr<ModalWatch>>();
    WhenModal([asked, denial](QWidget* dialog) {
        WhenModal(
            [asked](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(box, nullptr);
                *asked = true;
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            },
            dialog);
        EnterFileName(dialog, QStringLiteral("Old.dvn")); // runs the question's own loop
        // The dialog has closed; the next modal is the file-error message.
        *denial = AcceptMessageBox();
    });
    run.Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(*asked);
    ASSERT_NE(*denial, nullptr);
    EXPECT_EQ((*denial)->text, "Access to " + old + " was denied.");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    // Owner, group and others (the "user" bits say what this process may do).
    EXPECT_EQ(QFile::permissions(old) & 0x7077, QFileDevice::Permissions(0x4044));
    EXPECT_EQ(run.ActiveDocument()->GetTitle(), "Dravon1");
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Old.dvn"}));
}

TEST_F(DocumentFilesTest, FailedSaveInAReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not bind this user (superuser)";
    AppRun run({});
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("locked")));
    const QString path = PathOf("locked/case.dvn");
    CDocument* doc = run.ActiveDocument();
    ASSERT_TRUE(doc->DoSave(&path));
    WriteBytes(path, "the old file");
    QFile::setPermissions(PathOf("locked"), QFile::ReadOwner | QFile::ExeOwner);

    auto text = AcceptMessageBox();
    run.Command(ID_FILE_SAVE);
    EXPECT_EQ(text->text, "Access to " + path + " was denied.");
    QFile::setPermissions(PathOf("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the old file");
    EXPECT_EQ(doc->GetTitle(), "case.dvn");
    EXPECT_EQ(QDir(PathOf("locked")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"case.dvn"}));
}

TEST_F(DocumentFilesTest, NewDocumentTitlesCountUpAndNeverBack) {
    const QString file = MakeFile(QStringLiteral("x.dvn"));
    AppRun run({});
    ASSERT_TRUE(run.Started());
    for (const char* title : {"Dravon2", "Dravon3", "Dravon4"}) {
        run.Command(ID_FILE_NEW);
        CDocument* doc = run.ActiveDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetTitle(), title);
    }
    // Closing windows (no save prompt) and opening a file do not move the count.
    run.Command(ID_FILE_CLOSE);
    run.Command(ID_FILE_CLOSE);
    EXPECT_EQ(run.Documents().size(), 2u);
    run.App().OpenDocumentFile(file);
    run.Command(ID_FILE_NEW);
    CDocument* last = run.ActiveDocument();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetTitle(), "Dravon5");
}

TEST_F(DocumentFilesTest, RecentFilesKeepFourMostRecentFirst) {
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << MakeFile(QStringLiteral("case%1.dvn").arg(i));
    {
        AppRun run({});
        ASSERT_TRUE(run.Started());
        EXPECT_TRUE(run.RecentFiles().isEmpty());
        CCmdUI placeholder(ID_FILE_MRU_FILE1); // greyed while the list is empty
        placeholder.DoUpdate(run.MainFrame(), TRUE);
        EXPECT_FALSE(placeholder.m_enabled);
        for (const QString& file : files)
            ASSERT_NE(run.App().OpenDocumentFile(file), nullptr);
        EXPECT_EQ(run.RecentFiles(), QStringList({files[4], files[3], files[2], files[1]}));
        // Reopening through the recent-file command moves the file to the top.
        run.Command(ID_FILE_MRU_FILE1 + 2);
        CDocument* reopened = run.ActiveDocument();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetPathName(), files[2]);
        EXPECT_EQ(run.RecentFiles(), QStringList({files[2], files[4], files[3], files[1]}));
        const CRecentFileList& list = *run.App().GetRecentFileList();
        EXPECT_EQ(list.GetMenuText(0, m_folder.path()), "&1 case3.dvn");
        placeholder.DoUpdate(run.MainFrame(), TRUE);
        EXPECT_TRUE(placeholder.m_enabled);
        run.App().GetPrintSession().m_previewPages = 2;
    } // exit writes the settings

    const QString settings = CSettingsStore::DefaultFilePath(
        QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Dravontile"));
    EXPECT_TRUE(settings.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    CSettingsStore store(settings);
    ASSERT_EQ(store.Load(), CSettingsStore::LoadResult::Loaded);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File1"), files[2]);
    EXPECT_EQ(store.GetProfileString("Recent File List", "File4"), files[1]);
    EXPECT_EQ(store.GetProfileInt("Settings", "PreviewPages", 0), 2);

    // The next start reads them back. A remembered file that has gone away
    // gets the missing-file message when chosen, and leaves the list.
    ASSERT_TRUE(QFile::remove(files[4]));
    AppRun next({});
    ASSERT_TRUE(next.Started());
    EXPECT_EQ(next.RecentFiles(), QStringList({files[2], files[4], files[3], files[1]}));
    EXPECT_EQ(next.App().GetPrintSession().m_previewPages, 2);
    auto text = AcceptMessageBox();
    next.Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(text->text, files[4] + " was not found.");
    EXPECT_EQ(next.RecentFiles(), QStringList({files[2], files[3], files[1]}));
}

// A damaged settings file never fails a start nor loses what can be read:
// the readable recent file is listed, and the file as it stood is kept
// beside the one written at exit. The user is told once, in the status bar's
// message pane and on standard error, and nothing waits for an answer.
TEST_F(DocumentFilesTest, DamagedSettingsKeepTheirReadableEntries) {
    const QString settings = CSettingsStore::DefaultFilePath(
        QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Dravontile"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    const QByteArray damaged("[Recent File List]\nFile1=/x.dvn\n\0\xff\xfe garbage", 40);
    WriteBytes(settings, damaged);
    const QString notice = "The settings file was damaged: what could be read is used; the file "
                           "as it was is kept as " +
                           settings + ".bak.";
    // The offscreen platform warns on its own (qWarning, the "default"
    // category) about size hints it cannot pass on; only the program's own
    // lines are counted here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    {
        testing::internal::CaptureStderr();
        AppRun run({});
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(errors, notice.toStdString() + "\n");
        ASSERT_NE(run.MainFrame(), nullptr);
        EXPECT_EQ(static_cast<CMainFrame*>(run.MainFrame())->GetStatusBar().GetMessageText(),
                  notice);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(run.RecentFiles(), QStringList{QStringLiteral("/x.dvn")});
        EXPECT_EQ(run.App().GetPrintSession().m_previewPages, 0);
        EXPECT_EQ(run.Documents().size(), 1u);
    }
    // The file written at exit is good: the next start tells nothing.
    {
        testing::internal::CaptureStderr();
        AppRun run({});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(run.MainFrame(), nullptr);
        EXPECT_EQ(static_cast<CMainFrame*>(run.MainFrame())->GetStatusBar().GetMessageText(),
                  "Ready");
    }
    QLoggingCategory::setFilterRules(QString());
    QFile backup(settings + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), damaged);
}

} // namespace
