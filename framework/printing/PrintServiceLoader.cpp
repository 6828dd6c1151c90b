/*
 * Turns a module file name into a usable service pointer and remembers it. The two setters only
 * record a value in one shared record; Get does the work, answering from the stored pointer first
 * and resolving the module only when there is none. A service handed over as built in therefore
 * wins over a module name.
 */
#include "framework/printing/PrintServiceLoader.h"

#include "framework/printing/PrintService.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace dravontile {

namespace {

struct LoaderState {
    QString moduleFile;
    CPrintService* service = nullptr;
};

// The static is made on the first call, so a setter can run from another file's static initializer
// without depending on initialization order.
LoaderState& State() {
    static LoaderState state;
    return state;
}

using EntryPoint = CPrintService* (*)();

} // namespace

void CPrintServiceLoader::SetModule(const QString& fileName) {
    State().moduleFile = fileName;
}

void CPrintServiceLoader::SetBuiltIn(CPrintService* service) {
    State().service = service;
}

CPrintService* CPrintServiceLoader::Loaded() {
    return State().service;
}

CPrintService* CPrintServiceLoader::Get(QString& error) {
    LoaderState& state = State();
    if (state.service != nullptr)
        return state.service;
    if (state.moduleFile.isEmpty()) {
        error = QStringLiteral("Printing is not available: no print module was named.");
        return nullptr;
    }
    // With the program in /opt/app, "print.so" becomes /opt/app/print.so; an absolute name is used
    // as given.
    const QString file =
        QDir::isRelativePath(state.moduleFile)
            ? QDir(QCoreApplication::applicationDirPath()).filePath(state.moduleFile)
            : state.moduleFile;
    // Never unloaded: printers and preview pages made by the module live
    // until the program ends.
    QLibrary library(QDir::cleanPath(file));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<EntryPoint>(library.resolve("dravontile_print_service"));
    CPrintService* service = entry != nullptr ? entry() : nullptr;
    if (service == nullptr) {
        error = QStringLiteral("Printing is not available: %1.").arg(library.errorString());
        return nullptr;
    }
    // Stored only on success, so after a failure the next Get starts over.
    state.service = service;
    return service;
}

} // namespace dravontile
