// Start-up with each form of the command line, run in-process: the
// application's start-up is given the argument list instead of the
// process's own.

#include "AppRun.h"
#include "PdfPages.h"

#include "framework/platform/SettingsStore.h"
#include "framework/printsupport/PrinterDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using namespace apptest;

// Records whether a main window was ever shown while it lives.
class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMainWindow*>(watched) != nullptr)
            shown = true;
        return false;
    }
};

TEST(StartupCommandLineTest, EachFormOfTheCommandLine) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("case.dvn"));
    WriteBytes(file, QByteArray());
    const QString missing = folder.filePath(QStringLiteral("missing.dvn"));
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));

    // Every printer but "NoSuch" writes `pdf`; the printer name asked for is
    // kept.
    auto askedPrinter = std::make_shared<QString>();
    CPrinterDefaults::SetProbe([pdf, askedPrinter](QPrinter& printer, const QString& name) {
        *askedPrinter = name;
        if (name == QLatin1String("NoSuch"))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });

    const struct Row {
        const char* name;
        QStringList arguments;
        bool started;
        bool shown;
        QStringList titles; // of the open documents while running
        int printedPages;   // -1: nothing printed
        QString printer;    // name asked of the printer probe
        QString message;    // of a message box shown during start-up
        int exitCode;       // of a start-up that ends the program; -1 when it runs on
    } rows[] = {
        {"no arguments", {}, true, true, {"Dravon1"}, -1, {}, {}, -1},
        {"a file name", {file}, true, true, {"case.dvn"}, -1, {}, {}, -1},
        {"a file that cannot be opened",
         {missing},
         false,
         false,
         {},
         -1,
         {},
         missing + " was not found.",
         1},
        {"p and a file", {"/p", file}, false, false, {}, 1, {}, {}, 0},
        {"p and a file that cannot be opened",
         {"/p", missing},
         false,
         false,
         {},
         -1,
         {},
         missing + " was not found.",
         1},
        {"pt with printer, driver and port",
         {"-pt", file, "Office", "drv", "lpt"},
         false,
         false,
         {},
         1,
         "Office",
         {},
         0},
        {"pt on a printer that cannot be used",
         {"/pt", file, "NoSuch", "drv", "port"},
         false,
         false,
         {},
         -1,
         "NoSuch",
         "The printer \"NoSuch\" cannot be used.",
         1},
        {"P in upper case is not p", {"/P", file}, true, true, {"case.dvn"}, -1, {}, {}, -1},
        {"an unknown switch", {"-colour"}, true, true, {"Dravon1"}, -1, {}, {}, -1},
        // Qt's own options are the program's switches (ignored) and parameters.
        {"Qt's reverse option", {"-reverse"}, true, true, {"Dravon1"}, -1, {}, {}, -1},
        {"Qt's platform option",
         {"-platform", "offscreen"},
         false,
         false,
         {},
         -1,
         {},
         QDir::current().absoluteFilePath("offscreen") + " was not found.",
         1},
        {"dde waits hidden", {"/dde"}, true, false, {}, -1, {}, {}, -1},
        {"embedding in lower case", {"/embedding"}, true, true, {"Dravon1"}, -1, {}, {}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(pdf);
        askedPrinter->clear();
        auto message = AcceptMessageBox();
        ShowWatch watch;
        AppRun run(row.arguments);
        EXPECT_EQ(run.Started(), row.started);
        QStringList titles;
        for (CDocument* doc : run.Documents())
            titles << doc->GetTitle();
        EXPECT_EQ(titles, row.titles);
        EXPECT_EQ(watch.shown, row.shown);
        EXPECT_EQ(PdfPageCount(pdf), row.printedPages);
        EXPECT_EQ(*askedPrinter, row.printer);
        EXPECT_EQ(message->text, row.message);
        if (!row.started) {
            EXPECT_EQ(run.App().m_startupExitCode, row.exitCode);
        }
        run.Exit();
        message->Stop(); // a row without a message box must not take the next row's
    }
    CPrinterDefaults::SetProbe({});
}

// Printing from the command line ends with status 0 when the user cancels
// the Print dialog (shown when there is no default printer), and with 1
// when the job cannot start.
TEST(StartupCommandLineTest, PrintingExitStatusFollowsTheJob) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("case.dvn"));
    WriteBytes(file, QByteArray());

    CPrinterDefaults::SetProbe([](QPrinter&, const QString&) { return false; });
    {
        auto dialog = WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        AppRun run({"/p", file});
        EXPECT_TRUE(dialog->came);
        EXPECT_FALSE(run.Started());
        EXPECT_EQ(run.App().m_startupExitCode, 0);
    }

    const QString unwritable = folder.filePath(QStringLiteral("no such folder/out.pdf"));
    CPrinterDefaults::SetProbe([unwritable](QPrinter& printer, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(unwritable);
        return true;
    });
    {
        auto message = AcceptMessageBox();
        AppRun run({"/p", file});
        EXPECT_EQ(message->text, QStringLiteral("\"case.dvn\" could not be printed to the file "
                                                "\"%1\": No such file or directory.")
                                     .arg(unwritable));
        EXPECT_FALSE(run.Started());
        EXPECT_EQ(run.App().m_startupExitCode, 1);
    }
    CPrinterDefaults::SetProbe({});
}

TEST(StartupCommandLineTest, UnregisterRemovesTheSettingsAndWritesNoneAtExit) {
    const QString settings = CSettingsStore::DefaultFilePath(
        QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Dravontile"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    WriteBytes(settings, "[Settings]\nPreviewPages=2\n");
    auto message = AcceptMessageBox();
    AppRun run({"/UNREGISTER"});
    EXPECT_FALSE(run.Started());
    EXPECT_EQ(run.App().m_startupExitCode, 0);
    EXPECT_EQ(message->text,
              "System registry entries have been removed and the INI file (if any) was deleted.");
    EXPECT_FALSE(QFile::exists(settings));
}

} // namespace
