#pragma once
// CPrintServiceLoader: finds the print service (CPrintService) on first use.
//
// A program names the module that implements the service (SetModule); the
// module is loaded the first time printing is asked for, and stays loaded
// until the program ends. A program (or test) that has the implementation
// built in hands it over instead (SetBuiltIn), and no module is loaded.
//
// The module exports `extern "C" dravontile::CPrintService*
// dravontile_print_service()`, which returns the module's one service.

#include <QString>

namespace dravontile {

class CPrintService;

class CPrintServiceLoader {
public:
    // The module's file; a relative name is taken from the folder of the
    // program's executable.
    static void SetModule(const QString& fileName);
    // The service built into the program, used in place of any module
    // (not owned; it outlives every use).
    static void SetBuiltIn(CPrintService* service);

    // The service, loading its module on the first call. nullptr when it
    // cannot be had, with the reason for the user in `error`; a later call
    // tries again.
    static CPrintService* Get(QString& error);
    // The service if it was had already, else nullptr; loads nothing.
    static CPrintService* Loaded();
};

} // namespace dravontile
