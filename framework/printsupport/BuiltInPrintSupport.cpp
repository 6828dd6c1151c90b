// Linked into programs and tests that carry the print service themselves
// (the target dravontile_printsupport_builtin): hands it to the loader
// before main(), so that no module is loaded.

#include "framework/printing/PrintServiceLoader.h"
#include "framework/printsupport/PrintSupport.h"

namespace {

const bool g_builtIn = [] {
    dravontile::CPrintServiceLoader::SetBuiltIn(&dravontile::CPrintSupport::Instance());
    return true;
}();

} // namespace
