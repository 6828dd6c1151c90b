// Printing through the whole program: the Print command with its dialog,
// the direct print command on the default printer, Print Setup's choice for
// the rest of the run, and the desktop's print-to request (print preview is
// tested over stubs in tests/framework/docview). The printer is a PDF file
// throughout, set up the way a practitioner without a printer would (Print
// to File) or supplied as the "default printer".

#include "AppRun.h"
#include "PdfPages.h"
#include "StubPrinter.h"

#include "engine/RubricToggling.h"
#include "framework/core/StandardCommands.h"
#include "framework/docview/PreviewView.h"
#include "framework/printsupport/PrinterDefaults.h"
#include "knowledge/ScoreBoard.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace apptest;

// The number of page objects in a PDF file; -1 when there is no file.
class PrintingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
    }
    void TearDown() override {
        CPrinterDefaults::SetProbe({});
        CPrinterDefaults::SetLister({});
    }

    // A default printer that writes the PDF file; false: no default printer.
    void SetDefaultPrinter(bool present) { UseStubDefaultPrinter(m_pdf, present); }

    QTemporaryDir m_folder;
    QString m_pdf;
};

TEST_F(PrintingTest, PrintShowsThePrintDialogAndPrintsTheOneSheetOfAnEmptySelection) {
    SetDefaultPrinter(false); // as on a machine with no printer at all
    AppRun run({});
    ASSERT_TRUE(run.Started());
    // "Print to File (PDF)" chosen before, as the dialog remembers it.
    run.App().GetPrintSession().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    run.App().GetPrintSession().GetPrinter()->setOutputFileName(m_pdf);

    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);
}

TEST_F(PrintingTest, CancelledPrintDialogPrintsNothing) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(PrintingTest, DirectPrintTakesTheDefaultPrinterOrAsksWhenThereIsNone) {
    AppRun run({});
    ASSERT_TRUE(run.Started());

    SetDefaultPrinter(true);
    run.Command(ID_FILE_PRINT_DIRECT); // no dialog: a dialog left open would hang here
    EXPECT_EQ(PdfPageCount(m_pdf), 1);

    QFile::remove(m_pdf);
    SetDefaultPrinter(false);
    auto came = WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(came->came);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

QStringList ComboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Print Setup lets the user pick the printer, its paper and orientation; the
// choice is what the direct print command (the desktop's print request),
// Print Preview and the Print dialog use for the rest of the run. The two
// printers write PDF files of their own; "Lab" is the default.
TEST_F(PrintingTest, PrintSetupChoosesThePrinterPaperAndOrientationForTheRestOfTheRun) {
    const QString office = m_folder.filePath(QStringLiteral("office.pdf"));
    const QString lab = m_folder.filePath(QStringLiteral("lab.pdf"));
    const QString file = m_folder.filePath(QStringLiteral("file.pdf"));
    CPrinterDefaults::SetLister([] {
        return CPrinterDefaults::PrinterList{{QStringLiteral("Lab"), QStringLiteral("Office")},
                                             QStringLiteral("Lab")};
    });
    CPrinterDefaults::SetProbe([office, lab](QPrinter& printer, const QString& name) {
        const QString target = name == QLatin1String("Office")                  ? office
                               : name.isEmpty() || name == QLatin1String("Lab") ? lab
                                                                                : QString();
        if (target.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    AppRun run({});
    ASSERT_TRUE(run.Started());

    // Office, A5, landscape, chosen with the keyboard and the mouse.
    auto came = WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Print Setup");
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printerName"));
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paperSize"));
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("outputFile"));
        ASSERT_TRUE(printers != nullptr && paper != nullptr && landscape != nullptr &&
                    output != nullptr);
        EXPECT_EQ(ComboItems(printers), QStringList({"Lab", "Office", "Print to File (PDF)"}));
        EXPECT_EQ(printers->currentText(), "Lab");
        EXPECT_FALSE(output->isEnabled());
        EXPECT_TRUE(ComboItems(paper).contains("A5"));
        QTest::keyClick(printers, Qt::Key_Down);
        EXPECT_EQ(printers->currentText(), "Office");
        QTest::keyClicks(paper, QStringLiteral("A5"));
        EXPECT_EQ(paper->currentText(), "A5");
        QTest::mouseClick(landscape, Qt::LeftButton);
        EXPECT_TRUE(landscape->isChecked());
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);
    const QSize a5Landscape(595, 420);

    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfPageCount(office), 1);
    EXPECT_EQ(PdfFirstPageSize(office), a5Landscape);
    EXPECT_FALSE(QFile::exists(lab));

    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(run.MainFrame());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPreviewWidget()->orientation(), QPageLayout::Landscape);
    QTest::mouseClick(preview->GetButton(CPreviewView::CloseButton), Qt::LeftButton);

    QFile::remove(office);
    const QString document = m_folder.filePath(QStringLiteral("case.dvn"));
    WriteBytes(document, QByteArray());
    EXPECT_TRUE(run.App().OnDDECommand(QStringLiteral("print"), {document}));
    EXPECT_EQ(PdfFirstPageSize(office), a5Landscape);
    EXPECT_FALSE(QFile::exists(lab));

    // Opened again, the dialog shows the choice; now a file, Letter, portrait.
    came = WhenModal([file](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printerName"));
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paperSize"));
        auto* portrait = dialog->findChild<QRadioButton*>(QStringLiteral("portrait"));
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* output = dialog->findChild<QLineEdit*>(QStringLiteral("outputFile"));
        EXPECT_EQ(printers->currentText(), "Office");
        EXPECT_EQ(paper->currentText(), "A5");
        EXPECT_TRUE(landscape->isChecked());
        QTest::keyClick(printers, Qt::Key_Down);
        EXPECT_EQ(printers->currentText(), "Print to File (PDF)");
        EXPECT_TRUE(output->isEnabled());
        output->selectAll();
        QTest::keyClicks(output, file);
        QTest::keyClicks(paper, QStringLiteral("Letter"));
        QTest::mouseClick(portrait, Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);
    QFile::remove(office);
    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfFirstPageSize(file), QSize(612, 792));
    EXPECT_FALSE(QFile::exists(office));

    // The Print dialog starts on the choice too.
    QFile::remove(file);
    came = WhenModal([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(PdfFirstPageSize(file), QSize(612, 792));

    // Cancel leaves the choice as it was.
    came = WhenModal([](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printerName"));
        EXPECT_EQ(printers->currentText(), "Print to File (PDF)");
        QTest::keyClick(printers, Qt::Key_Up);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);
    QFile::remove(file);
    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfPageCount(file), 1);
    EXPECT_FALSE(QFile::exists(office));
    CPrinterDefaults::SetLister({});
}

// Without any printer the dialog offers the file alone; a printer that has
// gone by the time OK is pressed is reported and the dialog stays open.
TEST_F(PrintingTest, PrintSetupWithoutPrintersOffersAFileAndReportsAPrinterGone) {
    SetDefaultPrinter(false);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    auto came = WhenModal([](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printerName"));
        EXPECT_EQ(ComboItems(printers), QStringList({"Print to File (PDF)"}));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);

    CPrinterDefaults::SetLister([] {
        return CPrinterDefaults::PrinterList{{QStringLiteral("Gone")}, QString()};
    });
    auto stillOpen = std::make_shared<bool>(false);
    auto message = std::make_shared<std::shared_ptr<ModalWatch>>();
    came = WhenModal([stillOpen, message](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printerName"));
        EXPECT_EQ(printers->currentText(), "Gone");
        *message = WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }, dialog);
        QTest::keyClick(dialog, Qt::Key_Return); // the message box's loop runs inside
        *stillOpen = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    run.Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(came->came);
    EXPECT_TRUE(*stillOpen);
    ASSERT_NE(*message, nullptr);
    EXPECT_EQ((*message)->text, "The printer \"Gone\" cannot be used.");
    CPrinterDefaults::SetLister({});
}

// A print-to request for a printer that cannot be used: one message box, in
// the program's words and with its title, and the request fails.
TEST_F(PrintingTest, PrintToAPrinterThatCannotBeUsedSaysSoOnce) {
    SetDefaultPrinter(true);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    const QString document = m_folder.filePath(QStringLiteral("case.dvn"));
    WriteBytes(document, QByteArray());
    CPrinterDefaults::SetProbe([](QPrinter&, const QString&) { return false; });

    int boxes = 0;
    QString caption;
    QString text;
    auto* counter = new QTimer;
    QObject::connect(counter, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            caption = box->windowTitle();
            text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    counter->start(10);
    EXPECT_FALSE(run.App().OnDDECommand(
        QStringLiteral("printto"),
        {document, QStringLiteral("NoSuch"), QStringLiteral("drv"), QStringLiteral("port")}));
    delete counter;
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(caption, "Dravontile");
    EXPECT_EQ(text, "The printer \"NoSuch\" cannot be used.");
    EXPECT_FALSE(QFile::exists(m_pdf));
    EXPECT_EQ(run.Documents().size(), 1u) << "the document opened for printing closes again";
}

// The preview's page area gives assistive tools the sheet's text: with
// "34. Brown" ticked, page 1 holds the five lines of the report.
TEST_F(PrintingTest, ThePreviewPageTextHoldsTheFiveLines) {
    SetDefaultPrinter(true);
    ToggleRubric(GetScoreBoard(), 1078);
    AppRun run({});
    ASSERT_TRUE(run.Started());
    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(run.MainFrame());
    ToggleRubric(GetScoreBoard(), 1078);
    ASSERT_NE(preview, nullptr);
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(preview->GetPreviewWidget());
    ASSERT_NE(reader, nullptr);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
    for (const char* line :
         {"[Nitricum Acidum 12X, 12C, 30X, 30C]", "[Lilium Tigrinum  12X, 12C, 30X, 30C]",
          "[Secale Cor 12X, 12C, 30X, 30C, 200C]", "[Silicea      12X, 12C, 30X, 30C, 200C]",
          "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << " in\n"
                                                             << lines.join('\n').toStdString();
    QTest::mouseClick(preview->GetButton(CPreviewView::CloseButton), Qt::LeftButton);
}

} // namespace
