/*
 * Keeps the program's resources in one process-wide store, filled by the register functions and
 * read by the find and load functions. Strings, menus, accelerators and dialogs are held as spans
 * or pointers, not copies, so their data must outlive the lookups. Registering a number again
 * replaces its entry, while icons are built on first request and then cached.
 */
#include "framework/resources/ResourceLookup.h"

#include "framework/core/StandardResourceIds.h"
#include "framework/core/WinThread.h"

#include <QCoreApplication>

#include <map>

namespace dravontile {

namespace {

struct Tables {
    std::span<const StringResource> strings;
    std::map<UINT, MenuBarResource> menus;
    std::map<UINT, AcceleratorTableResource> accelerators;
    std::map<UINT, QStringList> icons;
    // Icons read once: every document window shows the same one, and
    // reading an icon file costs more than the window's other parts.
    std::map<UINT, QIcon> loadedIcons;
    std::map<UINT, const DialogResource*> dialogs;
};

Tables& Registered() {
    static Tables tables;
    return tables;
}

// The size is passed explicitly because a string_view need not end in a null character.
CString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void AfxSetStringTable(std::span<const StringResource> table) {
    Registered().strings = table;
}

void AfxRegisterMenu(UINT id, MenuBarResource menu) {
    Registered().menus[id] = menu;
}

void AfxRegisterAccelerators(UINT id, AcceleratorTableResource table) {
    Registered().accelerators[id] = table;
}

void AfxRegisterIcon(UINT id, const QStringList& paths) {
    Registered().icons[id] = paths;
    // Dropping the cached icon makes the next AfxLoadIcon read the new paths; copies already
    // handed out keep their old images.
    Registered().loadedIcons.erase(id);
}

// An unregistered number is not cached, so registering it later still works. If a re-registration
// empties the cache, the next load adds the clean-up routine again, which merely clears the map
// twice.
QIcon AfxLoadIcon(UINT id) {
    Tables& tables = Registered();
    if (const auto loaded = tables.loadedIcons.find(id); loaded != tables.loadedIcons.end())
        return loaded->second;
    const auto found = tables.icons.find(id);
    if (found == tables.icons.end())
        return QIcon();
    // Icons hold pixmaps, which must go before the application does.
    if (tables.loadedIcons.empty())
        qAddPostRoutine([] { Registered().loadedIcons.clear(); });
    QIcon icon;
    for (const QString& path : found->second)
        icon.addFile(path);
    return tables.loadedIcons.emplace(id, icon).first->second;
}

void AfxRegisterDialog(UINT id, const DialogResource* dialog) {
    Registered().dialogs[id] = dialog;
}

const DialogResource* AfxFindDialog(UINT id) {
    const auto& dialogs = Registered().dialogs;
    const auto found = dialogs.find(id);
    return found != dialogs.end() ? found->second : nullptr;
}

CString AfxLoadString(UINT id) {
    return FromView(FindStringResource(Registered().strings, id));
}

CString AfxLoadStringField(UINT id, unsigned field) {
    // For the text "Open a file\nOpen", field 0 gives "Open a file", field 1 gives "Open" and
    // field 2 is empty.
    return FromView(StringResourceField(FindStringResource(Registered().strings, id), field));
}

MenuBarResource AfxFindMenu(UINT id) {
    const auto& menus = Registered().menus;
    // Looking up with find rather than operator[] keeps a query for an unknown number from adding
    // an empty entry.
    const auto found = menus.find(id);
    return found != menus.end() ? found->second : MenuBarResource{};
}

AcceleratorTableResource AfxFindAccelerators(UINT id) {
    const auto& tables = Registered().accelerators;
    const auto found = tables.find(id);
    return found != tables.end() ? found->second : AcceleratorTableResource{};
}

CString AfxGetAppName() {
    return AfxGetThread() != nullptr ? AfxLoadString(StandardIds::AFX_IDS_APP_TITLE) : CString();
}

} // namespace dravontile
