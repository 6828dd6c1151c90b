#pragma once

// Registers the program and its document type with the desktop in the user's
// data folder, as the freedesktop.org conventions (desktop entries,
// shared-mime-info, icon themes) describe; the role that registering the
// shell's file types plays elsewhere. Meant to run at every start: files are
// rewritten only when their content differs, and the desktop's caches are
// refreshed only after a change.
//
// Files, below $XDG_DATA_HOME (default ~/.local/share), named after the
// program's identity (AppIdentity):
//   applications/<program>.desktop           program entry named with the
//                                            title; Exec runs the launcher
//                                            with "open %f" (no actions: a
//                                            desktop starts them without a
//                                            file)
//   mime/packages/<program>.xml              the document MIME type, its
//                                            comment the document type's
//                                            name, its glob "*" + extension
//   icons/hicolor/{16x16,32x32}/apps/<program>.png
//   icons/hicolor/{16x16,32x32}/mimetypes/<MIME type, "/" as "-">.png
//
// The MIME package and the document icons are written only when no other
// type claims the glob; a foreign claim is left alone. Claims are read from
// the compiled glob lists (globs2, globs) of $XDG_DATA_HOME and $XDG_DATA_DIRS,
// and from the packages of $XDG_DATA_HOME and of any folder without a
// compiled list: a system folder's list holds all its packages declare (the
// package manager compiles it), and reading its packages instead (megabytes
// of XML) would cost every start a tenth of a second. A folder or file that
// cannot be written ends the registration there, silently: Register()
// returns false and nothing else happens. CDesktopCaches runs the cache
// tools.
//
// An installed program registers nothing for the user (IsInstalled): the
// installation's own entry, MIME package and icons in the system data folder
// serve every user, and copies in the home would override them and outlive
// the package. It removes instead a per-user registration of its own that
// names it or a program that no longer exists (RemoveStaleUserFiles).

#include "framework/platform/AppIdentity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dravontile {

class CDesktopRegistration {
public:
    // What the files say besides the identity, from the program's string
    // table: the application's title (the entry's Name), and its document
    // type's display name (the MIME type's comment) and file extension with
    // its dot (the MIME type's glob is "*" and the extension). Without a
    // MIME type or an extension no document type is registered.
    struct Names {
        QString title;
        QString documentTypeName;
        QString documentExtension;
    };

    // PNG data of the program's icon and its document type's icon at 16 and
    // 32 pixels; an empty array leaves that icon out.
    struct Icons {
        QByteArray program16;
        QByteArray program32;
        QByteArray document16;
        QByteArray document32;
    };

    // programPath: the program's executable (TryExec, so the entry hides
    // itself once the program is gone); launcherPath: the launcher that the
    // entry's commands run. Both absolute.
    CDesktopRegistration(const AppIdentity& identity, Names names, QString programPath,
                         QString launcherPath, Icons icons);

    // Writes what is missing or out of date, then refreshes the caches when
    // a file changed and waits for them. False when the identity names no
    // program, a folder or file could not be written or a path cannot be put
    // into a desktop entry.
    bool Register() const;

    // As Register(), but leaves the caches: refreshDue tells whether they
    // need StartCacheRefresh(): a file changed, or an installed tool's cache
    // is missing or older than a file it covers (a start that ended before
    // its refresh ran).
    bool WriteFiles(bool& refreshDue) const;

    // Starts the cache tools for DataHome() and returns at once; they run on
    // detached, to the end, even when this program ends first.
    static void StartCacheRefresh();

    // Removes every file that Register() writes, the desktop's caches over
    // folders left without any source, and the folders Register() makes
    // once empty; then refreshes the caches that still cover something.
    // False when a file that exists could not be removed.
    bool Unregister() const;

    // The build's installation layout: the folders of the executables and of
    // the data below the installation prefix, relative ("bin", "share").
    struct InstallLayout {
        QString binFolder;
        QString dataFolder;
    };
    // The layout that this build installs with (GNUInstallDirs).
    static InstallLayout BuildLayout();

    // True when the program runs from an installation that the desktop
    // reads: the program's folder is <prefix>/<binFolder> and
    // <prefix>/<dataFolder> is one of the system data folders
    // ($XDG_DATA_DIRS, default /usr/local/share:/usr/share) and holds the
    // program's desktop entry (applications/<program>.desktop). The prefix
    // is not fixed at build time: a package installs below /usr what was
    // built for /usr/local, and `cmake --install --prefix` anywhere. A
    // program in a build folder, or installed where the desktop does not
    // look, registers itself for the user.
    bool IsInstalled(const InstallLayout& layout = BuildLayout()) const;

    // Removes a per-user registration of this program that an installation
    // makes superfluous or that nothing can start: the user's desktop entry
    // of the program's name whose TryExec is this program's path or a path
    // that no longer exists. Removes it as Unregister() does, but leaves the
    // caches to StartCacheRefresh(): refreshDue tells whether they need it.
    // An entry that names another program which exists is left alone. False
    // when a file of the stale registration could not be removed.
    bool RemoveStaleUserFiles(bool& refreshDue) const;

    // True when a MIME type other than ours claims our glob.
    bool HasForeignAssociation() const;

    // $XDG_DATA_HOME, or ~/.local/share when that is unset or relative.
    static QString DataHome();

    // The desktop entry's text; empty when a path holds a control character.
    QString DesktopEntry() const;
    QByteArray MimePackage() const;

private:
    struct File {
        QString path; // relative to DataHome()
        QByteArray content;
    };
    bool HasDocumentType() const;
    QString Glob() const;
    bool IsOurGlob(QStringView pattern) const;
    bool PackageClaimsGlob(const QString& path) const;
    bool GlobListClaimsGlob(const QString& path, int typeField) const;
    QString AppIconPath(const char* size) const;
    QString TypeIconPath(const char* size) const;
    QList<File> ProgramFiles() const;
    QList<File> TypeFiles() const;
    bool RemoveUserFiles(bool& removedAny) const;
    static void RemoveEmptyRegistration(const QString& dataHome);

    QString m_programName;
    QString m_mimeType;
    QString m_comment;
    QString m_categories;
    QString m_genericName;
    QString m_keywords;
    Names m_names;
    QString m_programPath;
    QString m_launcherPath;
    Icons m_icons;
};

} // namespace dravontile
