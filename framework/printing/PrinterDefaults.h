#pragma once
// CPrinterDefaults: which printer to use without asking the user.
//
// Printing without a dialog (the direct print command, print preview, Print
// Setup's starting point) needs the system's default printer; when there is
// none, the caller shows the Print dialog instead. The question is asked
// through a replaceable probe, so that tests (and machines without a print
// system) can supply a printer, for instance one that writes a PDF file.

#include <QString>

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
};

} // namespace dravontile
