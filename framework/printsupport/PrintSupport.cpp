/*
 * Carries out printer choice, the print dialogs, printing and preview with Qt's printing classes.
 * The object keeps no state of its own: settings live in the caller's QPrinter, which the dialogs
 * change in place and a later Print draws on. Questions about the available printers go to
 * CPrinterDefaults, so a replaced probe or lister takes effect here too.
 */
#include "framework/printsupport/PrintSupport.h"

#include "framework/printing/PrintInfo.h"
#include "framework/printsupport/PreviewPageArea.h"
#include "framework/printsupport/PrintJob.h"
#include "framework/printsupport/PrintSetupDialog.h"
#include "framework/printsupport/PrinterDefaults.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace dravontile {

CPrintSupport& CPrintSupport::Instance() {
    static CPrintSupport service;
    return service;
}

std::shared_ptr<QPrinter> CPrintSupport::NewPrinter() {
    return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

// The conversion to the base class needs QPrinter's full definition, so code that sees only a
// forward declaration cannot make it itself.
QPagedPaintDevice* CPrintSupport::PaintDevice(QPrinter* printer) {
    return printer;
}

bool CPrintSupport::FindPrinter(QPrinter& printer, const QString& printerName) {
    return CPrinterDefaults::FindPrinter(printer, printerName);
}

QString CPrintSupport::UnusablePrinterMessage(const QString& printerName) {
    return CPrinterDefaults::UnusablePrinterMessage(printerName);
}

bool CPrintSupport::HasPrinters() {
    return !CPrinterDefaults::ListPrinters().names.isEmpty();
}

QString CPrintSupport::DefaultPrinterName() {
    const CPrinterDefaults::PrinterList printers = CPrinterDefaults::ListPrinters();
    // With no default printer the first listed one stands in; value(0) gives an empty string for
    // an empty list, where at(0) would be out of range.
    return !printers.defaultName.isEmpty() ? printers.defaultName : printers.names.value(0);
}

// A printer set to write PDF gives an empty name, which RunPrintSetup in turn takes as a start on
// "Print to File (PDF)".
QString CPrintSupport::NativePrinterName(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

bool CPrintSupport::RunPrintDialog(QPrinter& printer, CPrintInfo& info,
                                   const std::function<void(CPrintInfo*)>& beforeDialog,
                                   QWidget* owner) {
    // Every job's dialog starts at all pages: a range chosen for one job
    // would be out of place on the next sheet.
    printer.setPrintRange(QPrinter::AllPages);
    // The mode and the stored page numbers are separate settings, so both are reset.
    printer.setPageRanges(QPageRanges());
    if (beforeDialog)
        beforeDialog(&info);
    // Built only after beforeDialog has run, so page limits the callback puts into info still
    // reach the dialog.
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (info.m_bPreview)
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (info.GetMaxPage() != CPrintInfo::kUnknownPage) {
        dialog.setMinMax(static_cast<int>(info.GetMinPage()), static_cast<int>(info.GetMaxPage()));
    } else {
        // Without a page count there is no range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Choosing pages 2 to 4 sets m_fromPage to 2 and m_toPage to 4. Without a chosen range
    // fromPage() is 0 and info keeps the values it had.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.m_fromPage = static_cast<UINT>(printer.fromPage());
        info.m_toPage = static_cast<UINT>(printer.toPage());
    }
    return true;
}

bool CPrintSupport::RunPrintSetup(QPrinter& printer, const QString& printerName, QWidget* owner,
                                  const Tell& tell, QString& chosenName) {
    CPrintSetupDialog dialog(&printer, printerName, tell, owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only on acceptance. An empty name together with true means a file was chosen, so
    // callers must tell a cancel by the return value.
    chosenName = dialog.GetPrinterName();
    return true;
}

bool CPrintSupport::Print(QPrinter* printer, const QString& document,
                          const std::function<void(QPainter& painter)>& draw, QString& error) {
    CPrintJob job(printer, document);
    QPainter painter;
    bool printed = job.Begin(painter);
    if (printed) {
        draw(painter);
        // End can fail after everything has been drawn, so its result replaces Begin's. It is
        // reached only when Begin succeeded, and error is left alone on success.
        printed = job.End(painter);
    }
    if (!printed)
        error = job.ErrorMessage();
    return printed;
}

CPreviewPages* CPrintSupport::NewPreviewPages(
    QPrinter* printer, QWidget* parent,
    const std::function<void(QPrinter* printer, QPagedPaintDevice* device)>& paint,
    const std::function<void()>& changed) {
    CPreviewPageArea* area = CPreviewPageArea::Create(printer, parent);
    // The lambda holds its own copy of paint, so the caller's function object may go away. With
    // parent as the context, the connection ends when parent is destroyed.
    QObject::connect(area, &QPrintPreviewWidget::paintRequested, parent,
                     [paint](QPrinter* pagePrinter) { paint(pagePrinter, pagePrinter); });
    QObject::connect(area, &QPrintPreviewWidget::previewChanged, parent, changed);
    return area;
}

} // namespace dravontile
