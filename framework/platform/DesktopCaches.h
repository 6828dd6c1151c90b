#pragma once

// The desktop's caches over the registration files below a data folder
// ($XDG_DATA_HOME): the MIME database (update-mime-database over
// mime/packages), the desktop entries' MIME cache (update-desktop-database
// over applications) and the icon theme's cache (gtk-update-icon-cache over
// icons/hicolor). The tools run with argument lists, never through a shell,
// their output discarded; a tool that is not installed is skipped.

#include <QString>
#include <QStringList>

namespace dravontile {

class CDesktopCaches {
public:
    enum class Wait { UntilDone, No };

    // Runs the tool of every cache whose source folder exists below
    // `dataHome`. UntilDone waits for each (at most 10 s, then it is
    // killed); No starts them detached and returns at once: they run on,
    // to the end, even when this program ends first.
    static void Refresh(const QString& dataHome, Wait wait);

    // True when an installed tool's cache is missing or older than one of
    // `paths` (relative to `dataHome`) below its source folder.
    static bool Behind(const QStringList& paths, const QString& dataHome);

    // Removes the caches that describe nothing any more: a compiled MIME
    // database without any package, the desktop entries' MIME cache without
    // any entry and the icon cache without any icon.
    static void RemoveOrphans(const QString& dataHome);
};

} // namespace dravontile
