/*
 * Answers which printers exist and readies a QPrinter for one of them, asking QPrinterInfo unless
 * a replacement is set. The list and the probe are replaced independently: after SetLister alone,
 * FindPrinter still asks the system.
 */
#include "framework/printsupport/PrinterDefaults.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace dravontile {

namespace {

// The static is built on first use, so a probe can be set even while other files' globals are
// being constructed.
CPrinterDefaults::Probe& CurrentProbe() {
    static CPrinterDefaults::Probe probe;
    return probe;
}

CPrinterDefaults::Lister& CurrentLister() {
    static CPrinterDefaults::Lister lister;
    return lister;
}

} // namespace

CPrinterDefaults::PrinterList CPrinterDefaults::ListPrinters() {
    if (const Lister& lister = CurrentLister())
        return lister();
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void CPrinterDefaults::SetLister(Lister lister) {
    CurrentLister() = std::move(lister);
}

QString CPrinterDefaults::UnusablePrinterMessage(const QString& printerName) {
    return QStringLiteral("The printer \"%1\" cannot be used.").arg(printerName);
}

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
    // Checked before any setter runs, so an unknown name, or a missing default printer, leaves the
    // caller's printer untouched.
    if (info.isNull())
        return false;
    // A printer that last wrote a PDF still carries that format and file name; unless both are
    // reset, output would go to the file again.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
    printer.setPrinterName(info.printerName());
    return true;
}

} // namespace dravontile
