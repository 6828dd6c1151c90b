#pragma once
// CPrintService: everything printing needs of Qt's print support (the
// printer, its dialogs, the print job, the preview's pages), behind one
// interface, so that a program that never prints never loads that library.
// The implementation lives in a module of its own (CPrintSupport), loaded
// on first use (CPrintServiceLoader).
//
// Printers are QPrinter objects, named here only by pointer: callers draw
// on one through PaintDevice and never call it themselves.

#include "framework/core/WinTypes.h"

#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace dravontile {

class CPreviewPages;
class CPrintInfo;

class CPrintService {
public:
    // Tells the user of a failure (a message box owned by the main window).
    using Tell = std::function<void(const QString& message)>;

    virtual ~CPrintService() = default;

    // A new printer at high resolution, deleted with the last copy.
    virtual std::shared_ptr<QPrinter> NewPrinter() = 0;
    // The printer as a device to paint on (the same object).
    virtual QPagedPaintDevice* PaintDevice(QPrinter* printer) = 0;

    // Sets `printer` up for the printer named `printerName` (empty: the
    // default one); false, leaving it as it was, when there is no such
    // printer (CPrinterDefaults::FindPrinter).
    virtual bool FindPrinter(QPrinter& printer, const QString& printerName) = 0;
    // The message for a named printer that cannot be used.
    virtual QString UnusablePrinterMessage(const QString& printerName) = 0;
    // True when there are printers to choose from by name.
    virtual bool HasPrinters() = 0;
    // The printer Print Setup starts on when nothing was chosen: the
    // default printer, else the first; empty when there is none.
    virtual QString DefaultPrinterName() = 0;
    // The printer `printer` prints on by name; empty when it writes a file.
    virtual QString NativePrinterName(const QPrinter& printer) = 0;

    // The Print dialog (owned by `owner`) for the job `info` on `printer`,
    // starting at all pages; `beforeDialog` runs just before it opens. On
    // acceptance the range chosen goes to info->m_fromPage / m_toPage and it
    // returns true; false when the user cancelled.
    virtual bool RunPrintDialog(QPrinter& printer, CPrintInfo& info,
                                const std::function<void(CPrintInfo*)>& beforeDialog,
                                QWidget* owner) = 0;
    // The Print Setup dialog (CPrintSetupDialog) for `printer`, starting on
    // `printerName`. True when accepted, with the printer chosen in
    // `chosenName` (empty for a file); failures inside go to `tell`.
    virtual bool RunPrintSetup(QPrinter& printer, const QString& printerName, QWidget* owner,
                               const Tell& tell, QString& chosenName) = 0;

    // One whole print job on a device of its own (CPrintJob) for `printer`,
    // the document titled `document`: `draw` paints the pages with the
    // painter active on it. False when the job failed, with the reason for
    // the user in `error`.
    virtual bool Print(QPrinter* printer, const QString& document,
                       const std::function<void(QPainter& painter)>& draw, QString& error) = 0;

    // The preview's page area (CPreviewPages) for `printer`, a child of
    // `parent`. `paint` draws the pages on the printer given (the preview's
    // own, as printer and as device); `changed` runs when the pages shown
    // were laid out anew. Both stop with `parent`.
    virtual CPreviewPages*
    NewPreviewPages(QPrinter* printer, QWidget* parent,
                    const std::function<void(QPrinter* printer, QPagedPaintDevice* device)>& paint,
                    const std::function<void()>& changed) = 0;
};

} // namespace dravontile
