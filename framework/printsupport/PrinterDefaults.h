#pragma once
// CPrinterDefaults: which printer to use without asking the user.
//
// Printing without a dialog (the direct print command, print preview, Print
// Setup's starting point) needs the system's default printer; when there is
// none, the caller shows the Print dialog instead. The questions are asked
// through a replaceable probe and lister, so that tests (and machines
// without a print system) can supply printers, for instance ones that write
// PDF files.

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace dravontile {

class CPrinterDefaults {
public:
    // Sets `printer` up for the printer named `printerName` (empty: the
    // default printer) and returns true, or returns false, leaving `printer`
    // as it was, when there is no such printer.
    using Probe = std::function<bool(QPrinter& printer, const QString& printerName)>;

    static bool FindPrinter(QPrinter& printer, const QString& printerName);

    // Replaces the probe; an empty probe restores the system's (Qt's list of
    // printers, QPrinterInfo).
    static void SetProbe(Probe probe);

    // The system's answer, whatever probe is set.
    static bool FindSystemPrinter(QPrinter& printer, const QString& printerName);

    // The printers that can be chosen by name (Print Setup), and the default
    // one among them (empty when there is none).
    struct PrinterList {
        QStringList names;
        QString defaultName;
    };
    using Lister = std::function<PrinterList()>;
    static PrinterList ListPrinters();
    // Replaces the list; an empty lister restores the system's (QPrinterInfo).
    static void SetLister(Lister lister);

    // The message for a printer, named by the user, the desktop or the
    // command line, that cannot be used.
    static QString UnusablePrinterMessage(const QString& printerName);
};

} // namespace dravontile
