#include "framework/printing/PrintInfo.h"

#include "framework/printing/PrintService.h"
#include "framework/printing/PrintServiceLoader.h"

namespace dravontile {

QPagedPaintDevice* CPrintInfo::GetPrinterDevice() const {
    // Every printer comes from the print service, so it is loaded already.
    CPrintService* service = CPrintServiceLoader::Loaded();
    return m_printer != nullptr && service != nullptr ? service->PaintDevice(m_printer) : nullptr;
}

} // namespace dravontile
