#pragma once
// CPrintSupport: the print service (CPrintService) on Qt's print support:
// QPrinter, QPrintDialog, CPrintSetupDialog, CPrintJob, CPreviewPageArea,
// with the printers CPrinterDefaults finds.
//
// It calls nothing of the rest of the framework, so that it can be built
// as a module of its own that the program loads on first use
// (PrintSupportModule.cpp); a program or test that links it in whole hands
// Instance() to CPrintServiceLoader::SetBuiltIn instead.

#include "framework/printing/PrintService.h"

namespace dravontile {

class CPrintSupport : public CPrintService {
public:
    // The one service of this build.
    static CPrintSupport& Instance();

    std::shared_ptr<QPrinter> NewPrinter() override;
    QPagedPaintDevice* PaintDevice(QPrinter* printer) override;
    bool FindPrinter(QPrinter& printer, const QString& printerName) override;
    QString UnusablePrinterMessage(const QString& printerName) override;
    bool HasPrinters() override;
    QString DefaultPrinterName() override;
    QString NativePrinterName(const QPrinter& printer) override;
    bool RunPrintDialog(QPrinter& printer, CPrintInfo& info,
                        const std::function<void(CPrintInfo*)>& beforeDialog,
                        QWidget* owner) override;
    bool RunPrintSetup(QPrinter& printer, const QString& printerName, QWidget* owner,
                       const Tell& tell, QString& chosenName) override;
    bool Print(QPrinter* printer, const QString& document,
               const std::function<void(QPainter& painter)>& draw, QString& error) override;
    CPreviewPages*
    NewPreviewPages(QPrinter* printer, QWidget* parent,
                    const std::function<void(QPrinter* printer, QPagedPaintDevice* device)>& paint,
                    const std::function<void()>& changed) override;
};

} // namespace dravontile
