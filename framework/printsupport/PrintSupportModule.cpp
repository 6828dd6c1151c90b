// The entry point of the print module (CPrintServiceLoader): the module's
// one print service.

#include "framework/printsupport/PrintSupport.h"

extern "C" __attribute__((visibility("default"))) dravontile::CPrintService*
dravontile_print_service() {
    return &dravontile::CPrintSupport::Instance();
}
