// The case sheet through the program's print commands: the Print dialog
// offers the sheet's pages and prints the range chosen; the preview pages
// through the same pages as printing. The printer is a PDF file.

#include "AppRun.h"
#include "PdfPages.h"

#include "engine/RubricToggling.h"
#include "framework/core/StandardCommands.h"
#include "framework/docview/PreviewView.h"
#include "framework/printsupport/PrinterDefaults.h"
#include "knowledge/ScoreBoard.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

using namespace apptest;

// The case sheet of all 135 rubrics on A4 portrait.
constexpr int kAllTickedA4Pages = 4;

class PrintedSheetTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
        const QString pdf = m_pdf;
        CPrinterDefaults::SetProbe([pdf](QPrinter& printer, const QString&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
    }
    void TearDown() override {
        CPrinterDefaults::SetProbe({});
        for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
            if (GetScoreBoard().IsRubricSelected(id))
                ToggleRubric(GetScoreBoard(), id);
    }
    static void TickAll() {
        for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
            ToggleRubric(GetScoreBoard(), id);
    }

    QTemporaryDir m_folder;
    QString m_pdf;
};

// All 135 ticked: the preview and the printed file have the same pages.
TEST_F(PrintedSheetTest, PreviewAndPrintHaveTheSamePages) {
    TickAll();
    AppRun run({});
    ASSERT_TRUE(run.Started());
    run.Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::FromFrame(run.MainFrame());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), kAllTickedA4Pages);
    EXPECT_TRUE(preview->GetButton(CPreviewView::NextButton)->isEnabled());
    QTest::mouseClick(preview->GetButton(CPreviewView::NextButton), Qt::LeftButton);
    EXPECT_EQ(preview->GetCurrentPage(), 2);
    QTest::mouseClick(preview->GetButton(CPreviewView::CloseButton), Qt::LeftButton);

    run.Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(PdfPageCount(m_pdf), kAllTickedA4Pages);
}

// The Print dialog offers the sheet's pages; the range 2 to 2 prints page 2
// alone.
TEST_F(PrintedSheetTest, PrintDialogOffersThePagesAndPrintsTheRangeChosen) {
    TickAll();
    AppRun run({});
    ASSERT_TRUE(run.Started());
    // "Print to File (PDF)" chosen before, as the dialog remembers it.
    QPrinter* printer = run.App().GetPrintSession().GetPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    int offeredMax = 0;
    auto came = WhenModal([&offeredMax](QWidget* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(print, nullptr);
        offeredMax = print->maxPage();
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(range != nullptr && from != nullptr && to != nullptr);
        QTest::mouseClick(range, Qt::LeftButton);
        to->setValue(2);
        from->setValue(2);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    run.Command(ID_FILE_PRINT);
    EXPECT_TRUE(came->came);
    EXPECT_EQ(offeredMax, kAllTickedA4Pages);
    EXPECT_EQ(PdfPageCount(m_pdf), 1);
    const QString text = PdfText(m_pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(kAllTickedA4Pages)))
        << text.toStdString();
}

} // namespace
