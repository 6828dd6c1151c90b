#include "framework/platform/DesktopCaches.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace dravontile {

namespace {

constexpr int kToolTimeoutMs = 10000;

// `tool` [options] <data home>/`folder` reads the files below `sources` and
// writes `cache` in `folder`.
struct CacheTool {
    const char* tool;
    std::array<const char*, 3> options;
    const char* folder;
    const char* sources;
    const char* cache;
};
constexpr CacheTool kCacheTools[] = {
    {"update-mime-database", {}, "mime", "mime/packages", "mime.cache"},
    {"update-desktop-database", {}, "applications", "applications", "mimeinfo.cache"},
    {"gtk-update-icon-cache",
     {"-q", "-t", "-f"},
     "icons/hicolor",
     "icons/hicolor",
     "icon-theme.cache"},
};

// Runs a tool with its output discarded; waits for it (at most
// kToolTimeoutMs) unless detached.
void RunTool(const char* name, const QStringList& arguments, bool detached) {
    const QString tool = QStandardPaths::findExecutable(QLatin1String(name));
    if (tool.isEmpty())
        return;
    QProcess process;
    process.setProgram(tool);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (detached) {
        process.startDetached();
        return;
    }
    process.start();
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

void CDesktopCaches::Refresh(const QString& dataHome, Wait wait) {
    for (const CacheTool& cache : kCacheTools) {
        if (!QFileInfo(dataHome + QLatin1Char('/') + QLatin1String(cache.sources)).isDir())
            continue;
        QStringList arguments;
        for (const char* option : cache.options) {
            if (option != nullptr)
                arguments << QLatin1String(option);
        }
        arguments << dataHome + QLatin1Char('/') + QLatin1String(cache.folder);
        RunTool(cache.tool, arguments, wait == Wait::No);
    }
}

bool CDesktopCaches::Behind(const QStringList& paths, const QString& dataHome) {
    for (const CacheTool& cache : kCacheTools) {
        const QString sources = QLatin1String(cache.sources) + QLatin1Char('/');
        QDateTime newest;
        for (const QString& path : paths) {
            if (!path.startsWith(sources))
                continue;
            const QDateTime written = QFileInfo(dataHome + QLatin1Char('/') + path).lastModified();
            if (!newest.isValid() || written > newest)
                newest = written;
        }
        if (!newest.isValid() ||
            QStandardPaths::findExecutable(QLatin1String(cache.tool)).isEmpty())
            continue;
        const QFileInfo built(dataHome + QLatin1Char('/') + QLatin1String(cache.folder) +
                              QLatin1Char('/') + QLatin1String(cache.cache));
        if (!built.exists() || built.lastModified() < newest)
            return true;
    }
    return false;
}

void CDesktopCaches::RemoveOrphans(const QString& dataHome) {
    QDir home(dataHome);
    auto holdsFile = [&](const QString& folder, const QStringList& filters,
                         const QStringList& except) {
        QDirIterator files(home.filePath(folder), filters, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            if (!except.contains(files.fileName()))
                return true;
        }
        return false;
    };
    // A compiled MIME database without any package describes no type: it is
    // update-mime-database's output alone (these files, and a folder of
    // <type>.xml per media type).
    if (QFileInfo(home.filePath(QStringLiteral("mime"))).isDir() &&
        !holdsFile(QStringLiteral("mime/packages"), {}, {})) {
        static const char* const compiled[] = {
            "globs", "globs2",        "magic",     "aliases",       "subclasses", "types",
            "icons", "generic-icons", "treemagic", "XMLnamespaces", "mime.cache", "version"};
        QDir mime(home.filePath(QStringLiteral("mime")));
        for (const char* name : compiled)
            mime.remove(QLatin1String(name));
        for (const QString& media : mime.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (media == QLatin1String("packages"))
                continue;
            QDir types(mime.filePath(media));
            for (const QString& type : types.entryList({QStringLiteral("*.xml")}, QDir::Files))
                types.remove(type);
            mime.rmdir(media);
        }
    }
    // The desktop entries' MIME cache without any entry, and the icon
    // cache without any icon, likewise.
    if (!holdsFile(QStringLiteral("applications"), {QStringLiteral("*.desktop")}, {}))
        home.remove(QStringLiteral("applications/mimeinfo.cache"));
    if (!holdsFile(QStringLiteral("icons/hicolor"), {}, {QStringLiteral("icon-theme.cache")}))
        home.remove(QStringLiteral("icons/hicolor/icon-theme.cache"));
}

} // namespace dravontile
