/*
 * Sets a QPrinter up by name, either through an installed probe or through Qt's own list of
 * printers. The choice is made on each lookup, so a new probe takes effect from the next call.
 */
#include "framework/printing/PrinterDefaults.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace dravontile {

namespace {

CPrinterDefaults::Probe& CurrentProbe() {
    static CPrinterDefaults::Probe probe;
    return probe;
}

} // namespace

bool CPrinterDefaults::FindPrinter(QPrinter& printer, const QString& printerName) {
    const Probe& probe = CurrentProbe();
    return probe ? probe(printer, printerName) : FindSystemPrinter(printer, printerName);
}

void CPrinterDefaults::SetProbe(Probe probe) {
    CurrentProbe() = std::move(probe);
}

bool CPrinterDefaults::FindSystemPrinter(QPrinter& printer, const QString& printerName) {
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                    : QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return false;
    // A printer last used for a PDF still carries that format and file name. CPrintJob takes a
    // non-empty file name as a job for a file, so it has to be cleared here.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
    printer.setPrinterName(info.printerName());
    return true;
}

} // namespace dravontile
