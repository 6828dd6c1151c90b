#pragma once

// Registers the program and its document type with the desktop in the user's
// data folder, as the freedesktop.org conventions (desktop entries,
// shared-mime-info, icon themes) describe; the role that registering the
// shell's file types plays elsewhere. Meant to run at every start: files are
// rewritten only when their content differs, and the desktop's caches are
// refreshed only after a change.
//
// Files, below $XDG_DATA_HOME (default ~/.local/share):
//   applications/dravontile.desktop          program entry; Exec runs the
//                                            launcher with "open %f", action
//                                            "print" runs it with "print %f"
//   mime/packages/dravontile.xml             type kMimeType, comment
//                                            kComment, glob kGlob
//   icons/hicolor/{16x16,32x32}/apps/dravontile.png
//   icons/hicolor/{16x16,32x32}/mimetypes/application-x-dravontile-document.png
//
// The MIME package and the document icons are written only when no other
// type claims kGlob (packages and compiled glob lists in $XDG_DATA_HOME and
// $XDG_DATA_DIRS are read); a foreign claim is left alone. A folder or file
// that cannot be written ends the registration there, silently: Register()
// returns false and nothing else happens. Cache tools (update-mime-database,
// update-desktop-database, gtk-update-icon-cache) run with argument lists,
// never through a shell; a missing tool is skipped.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dravontile {

class CDesktopRegistration {
public:
    static constexpr const char* kDesktopId = "dravontile";
    static constexpr const char* kMimeType = "application/x-dravontile-document";
    static constexpr const char* kMimeIcon = "application-x-dravontile-document";
    static constexpr const char* kComment = "Dravon Document";
    static constexpr const char* kGlob = "*.dvn";
    static constexpr const char* kName = "Dravontile";

    // PNG data of the program's icon (128) and the document icon (129) at
    // 16 and 32 pixels; an empty array leaves that icon out.
    struct Icons {
        QByteArray program16;
        QByteArray program32;
        QByteArray document16;
        QByteArray document32;
    };

    // programPath: the program's executable (TryExec, so the entry hides
    // itself once the program is gone); launcherPath: the launcher that the
    // entry's commands run. Both absolute.
    CDesktopRegistration(QString programPath, QString launcherPath, Icons icons);

    // Writes what is missing or out of date. False when a folder or file
    // could not be written or a path cannot be put into a desktop entry.
    bool Register() const;

    // Removes every file that Register() writes, then refreshes the caches.
    // False when a file that exists could not be removed.
    bool Unregister() const;

    // True when a MIME type other than ours claims kGlob.
    bool HasForeignAssociation() const;

    // $XDG_DATA_HOME, or ~/.local/share when that is unset or relative.
    static QString DataHome();

    // The desktop entry's text; empty when a path holds a control character.
    QString DesktopEntry() const;
    static QByteArray MimePackage();

private:
    struct File {
        QString path; // relative to DataHome()
        QByteArray content;
    };
    QList<File> ProgramFiles() const;
    QList<File> TypeFiles() const;
    static void RefreshCaches(const QString& dataHome);

    QString m_programPath;
    QString m_launcherPath;
    Icons m_icons;
};

} // namespace dravontile
