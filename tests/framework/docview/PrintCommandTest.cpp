// Ctrl+P runs Print once per press, whether its dialog is closed with
// Escape (nothing printed) or Return (one page printed): neither key runs
// the command again. The printer is a PDF file chosen before ("Print to
// File").

#include "DialogAnswerer.h"
#include "PdfPages.h"
#include "StubPrinter.h"
#include "StubPrintingView.h"
#include "StubShellFixture.h"

#include "framework/printsupport/PrinterDefaults.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace dravontile {
namespace {

using test::DialogAnswerer;

class PrintCommandTest : public StubShellFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pdf = m_folder.filePath(QStringLiteral("out.pdf"));
        UseStubDefaultPrinter(m_pdf);
    }
    void TearDown() override {
        StubShellFixture::TearDown();
        CPrinterDefaults::SetProbe({});
    }

    QTemporaryDir m_folder;
    QString m_pdf;
};

TEST_F(PrintCommandTest, CtrlPRunsPrintOncePerPressHoweverTheDialogCloses) {
    ASSERT_TRUE(Start(&CStubPrintingView::runtimeClass));
    Show();
    m_app.GetPrintSession().GetPrinter()->setOutputFormat(QPrinter::PdfFormat);
    m_app.GetPrintSession().GetPrinter()->setOutputFileName(m_pdf);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Return" : "Escape");
        DialogAnswerer answerer([&](QWidget* dialog) {
            // A print dialog that came back would ask before overwriting the
            // file of the first job: there is none.
            QFile::remove(m_pdf);
            QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        Press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(answerer.Count(), 1)
            << answerer.Titles().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(PdfPageCount(m_pdf), accept ? 1 : -1);
        Show(); // as the window manager does once a dialog has closed
    }
}

} // namespace
} // namespace dravontile
