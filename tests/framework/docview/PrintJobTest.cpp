// A print job that fails (the disk full part-way, a device that takes no
// byte) is told in a message box naming the file and the reason, ends as
// failed, leaves the file as it was and nothing beside it, and the next job
// prints whole. Every Print dialog starts at all pages, whatever range the
// job before printed. The printer is a PDF file supplied as the default.

#include "FileBytes.h"
#include "ModalWatch.h"
#include "PdfPages.h"
#include "StubPrinter.h"
#include "StubShellFixture.h"
#include "TextPagesView.h"

#include "framework/docview/PreviewView.h"
#include "framework/printsupport/PrinterDefaults.h"

#include <QDir>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace dravontile {
namespace {

using test::ReadBytes;
using test::WhenModal;
using test::WriteBytes;

// Files written by this process may grow to `bytes` at most while it
// lives: a disk that fills up part-way through a job. A write beyond it
// fails (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

class PrintJobTest : public StubShellFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
        TextPagesView::s_pages = 3;
    }
    void TearDown() override {
        StubShellFixture::TearDown();
        CPrinterDefaults::SetProbe({});
    }
    CPrintSession::JobResult LastJob() { return m_app.GetPrintSession().m_lastJob; }

    QTemporaryDir m_folder;
    QString m_pdf;
};

TEST_F(PrintJobTest, AFailedJobIsToldReturnedLeavesNoPartAndTheNextPrintsWhole) {
    ASSERT_TRUE(Start(&TextPagesView::runtimeClass));
    const QByteArray before("the sheet printed yesterday");
    const struct {
        const char* name;
        QString target;
        bool limited; // the disk fills up part-way
        QString message;
    } rows[] = {
        {"disk full part-way", m_pdf, true,
         QStringLiteral("\"Case1\" could not be printed to the file \"%1\": File too large.")
             .arg(m_pdf)},
        {"a device that takes nothing", QStringLiteral("/dev/full"), false,
         QStringLiteral("\"Case1\" could not be printed to the file \"/dev/full\": No space "
                        "left on device.")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(m_pdf, before);
        UseStubDefaultPrinter(row.target);
        auto message = WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        {
            std::optional<FileSizeLimit> limit;
            if (row.limited)
                limit.emplace(16 * 1024);
            Command(ID_FILE_PRINT_DIRECT);
        }
        EXPECT_TRUE(message->came);
        EXPECT_EQ(message->text, row.message);
        EXPECT_EQ(LastJob(), CPrintSession::JobFailed);
        EXPECT_EQ(ReadBytes(m_pdf), before);
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"out.pdf"});

        // The next job, to a healthy disk, as if none had failed.
        UseStubDefaultPrinter(m_pdf);
        Command(ID_FILE_PRINT_DIRECT);
        EXPECT_EQ(LastJob(), CPrintSession::JobDone);
        EXPECT_EQ(PdfPageCount(m_pdf), 3);
        EXPECT_GT(ReadBytes(m_pdf).size(), 16 * 1024);
        const QString text = PdfText(m_pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Page 3, line 5"))) << text.toStdString();
    }
}

// Print dialogs, from the command and from the preview's "Print...": the
// range 2 to 2 for one job, then Return in the next.
TEST_F(PrintJobTest, ARangeChosenForOneJobDoesNotCarryIntoTheNext) {
    UseStubDefaultPrinter(m_pdf);
    ASSERT_TRUE(Start(&TextPagesView::runtimeClass));
    // "Print to File (PDF)" chosen before, as the dialog remembers it.
    m_app.GetPrintSession().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    m_app.GetPrintSession().GetPrinter()->setOutputFileName(m_pdf);
    const auto printRange = [this](bool choose, const std::function<void()>& print) {
        QFile::remove(m_pdf);
        auto state = std::make_shared<QString>();
        auto came = WhenModal([choose, state](QWidget* dialog) {
            auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("printAll"));
            auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
            ASSERT_TRUE(all != nullptr && range != nullptr && from != nullptr && to != nullptr);
            *state = QStringLiteral("all %1, %2 to %3")
                         .arg(all->isChecked() ? "checked" : "unchecked")
                         .arg(from->value())
                         .arg(to->value());
            if (choose) {
                QTest::mouseClick(range, Qt::LeftButton);
                to->setValue(2);
                from->setValue(2);
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        print();
        EXPECT_TRUE(came->came);
        return *state;
    };
    const auto command = [this] { Command(ID_FILE_PRINT); };
    const auto fromPreview = [this] {
        Command(ID_FILE_PRINT_PREVIEW);
        CPreviewView* preview = CPreviewView::FromFrame(Main());
        ASSERT_NE(preview, nullptr);
        QTest::mouseClick(preview->GetButton(CPreviewView::PrintButton), Qt::LeftButton);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Print", command}, {"the preview's Print...", fromPreview}};
    for (const auto& [name, print] : ways) {
        SCOPED_TRACE(name);
        EXPECT_EQ(printRange(true, print), "all checked, 1 to 1");
        EXPECT_EQ(PdfPageCount(m_pdf), 1);
        EXPECT_EQ(printRange(false, print), "all checked, 1 to 1");
        EXPECT_EQ(PdfPageCount(m_pdf), 3);
    }
}

} // namespace
} // namespace dravontile
