#pragma once
// The system's default printer, as the printing tests see it: a PDF file.

#include "framework/printsupport/PrinterDefaults.h"

#include <QPrinter>
#include <QString>

namespace dravontile {

// From now on the default printer writes `pdf`; with `present` false there
// is no default printer. CPrinterDefaults::SetProbe({}) undoes it.
inline void UseStubDefaultPrinter(const QString& pdf, bool present = true) {
    CPrinterDefaults::SetProbe([pdf, present](QPrinter& printer, const QString&) {
        if (!present)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
}

} // namespace dravontile
