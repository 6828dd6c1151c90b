#include "framework/platform/DesktopRegistration.h"

#include "framework/platform/DesktopCaches.h"
#include "framework/platform/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <utility>

// The installation layout below the prefix, from the build (GNUInstallDirs);
// its defaults otherwise.
#ifndef DRAVONTILE_INSTALL_BINDIR
#define DRAVONTILE_INSTALL_BINDIR "bin"
#endif
#ifndef DRAVONTILE_INSTALL_DATADIR
#define DRAVONTILE_INSTALL_DATADIR "share"
#endif

namespace dravontile {

namespace {

// The icon of a MIME type, as the shared-mime-info conventions name it.
QString MimeIconName(QString mimeType) {
    return mimeType.replace(QLatin1Char('/'), QLatin1Char('-'));
}

// DesktopEntry() refuses such paths because the format is line based: a line break inside a path
// would end its key and begin another line.
bool HasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// One argument of an Exec key: quoted when it holds a reserved character,
// with ", `, $ and \ escaped inside the quotes; then % doubled for the field
// codes and \ doubled again because the key's value is a string.
QString ExecArgument(const QString& argument) {
    // Two layers of escaping, and their order matters. /opt/a$b/run is first quoted as
    // "/opt/a\$b/run", then the value layer doubles the backslash, giving "/opt/a\\$b/run". A
    // backslash in the path itself ends up as four. The percent sign is not in this list, so
    // /opt/50%/run stays unquoted and becomes /opt/50%%/run.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`=");
    // An empty argument must be written as "" or it would vanish from the command line.
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString quoted;
    if (quote) {
        quoted += QLatin1Char('"');
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return quoted;
}

// A plain string value (TryExec): only the backslash needs escaping.
QString StringValue(const QString& text) {
    QString value = text;
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return value;
}

QStringList DataFolders() {
    // The user's folder must stay first: IsInstalled() skips index 0 to look at the system folders
    // alone.
    QStringList folders{CDesktopRegistration::DataHome()};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative entries are dropped, since they would depend on the current folder.
        if (QDir::isAbsolutePath(dir))
            folders << dir;
    }
    return folders;
}

} // namespace

// Identity fields that are nullptr become empty strings, and the methods below test for emptiness
// to leave out a key, the document type or the whole registration.
CDesktopRegistration::CDesktopRegistration(const AppIdentity& identity, Names names,
                                           QString programPath, QString launcherPath, Icons icons)
    : m_programName(QString::fromUtf8(identity.programName)),
      m_mimeType(QString::fromUtf8(identity.documentMimeType)),
      m_comment(QString::fromUtf8(identity.comment)),
      m_categories(QString::fromUtf8(identity.categories)),
      m_genericName(QString::fromUtf8(identity.genericName)),
      m_keywords(QString::fromUtf8(identity.keywords)), m_names(std::move(names)),
      m_programPath(std::move(programPath)), m_launcherPath(std::move(launcherPath)),
      m_icons(std::move(icons)) {}

// Both parts are needed: without the extension Glob() would be a bare "*", which matches every
// file name. IsOurGlob() and TypeFiles() therefore ask here first.
bool CDesktopRegistration::HasDocumentType() const {
    return !m_mimeType.isEmpty() && !m_names.documentExtension.isEmpty();
}

QString CDesktopRegistration::Glob() const {
    return QLatin1Char('*') + m_names.documentExtension;
}

QString CDesktopRegistration::AppIconPath(const char* size) const {
    return QStringLiteral("icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), m_programName);
}

QString CDesktopRegistration::TypeIconPath(const char* size) const {
    return QStringLiteral("icons/hicolor/%1/mimetypes/%2.png")
        .arg(QLatin1String(size), MimeIconName(m_mimeType));
}

// Case is ignored, so another type's "*.DVN" counts as a claim on "*.dvn".
bool CDesktopRegistration::IsOurGlob(QStringView pattern) const {
    return HasDocumentType() && pattern.compare(Glob(), Qt::CaseInsensitive) == 0;
}

// True when the package declares our glob for a type other than ours.
bool CDesktopRegistration::PackageClaimsGlob(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString type;
    // `type` holds the type of the latest mime-type element, against which the glob elements after
    // it are judged. Malformed XML also ends the loop, so a claim read before the error still
    // counts and one after it is not seen.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob") &&
                 IsOurGlob(xml.attributes().value(QLatin1String("pattern"))) && type != m_mimeType)
            return true;
    }
    return false;
}

// Compiled lists: "weight:type:pattern[:flags]" (globs2) or "type:pattern" (globs).
bool CDesktopRegistration::GlobListClaimsGlob(const QString& path, int typeField) const {
    QFile file(path);
    if (!HasDocumentType() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // Most lists never name the glob: one search instead of a parse per line.
    if (!text.toLower().contains(Glob().toLower().toUtf8()))
        return false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(':'));
        // The pattern follows the type. In "50:text/x-a:*.dvn" with typeField 1, field 1 is the
        // type and field 2 the pattern; in "text/x-a:*.dvn" with typeField 0 they are fields 0 and
        // 1. The size test keeps short or blank lines from being indexed past their end.
        if (fields.size() > typeField + 1 && IsOurGlob(fields.at(typeField + 1)) &&
            fields.at(typeField) != m_mimeType)
            return true;
    }
    return false;
}

QString CDesktopRegistration::DataHome() {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable gives an empty string, which is not absolute and so takes the default
    // below. cleanPath drops a trailing slash, as callers append "/" and a relative path.
    if (QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QLatin1String("/.local/share");
}

QString CDesktopRegistration::DesktopEntry() const {
    // An empty result is the signal for failure: WriteFiles() tests it and then writes nothing at
    // all.
    if (HasControlCharacter(m_programPath) || HasControlCharacter(m_launcherPath))
        return {};
    const QString launcher = ExecArgument(m_launcherPath);
    QString entry;
    entry += QLatin1String("[Desktop Entry]\n");
    entry += QLatin1String("Type=Application\n");
    entry += QLatin1String("Name=") + m_names.title + QLatin1Char('\n');
    if (!m_genericName.isEmpty())
        entry += QLatin1String("GenericName=") + m_genericName + QLatin1Char('\n');
    entry += QLatin1String("Comment=") + m_comment + QLatin1Char('\n');
    // RemoveStaleUserFiles() reads this line back to learn which program the entry belongs to, so
    // the key and its escaping must change in both places together.
    entry += QLatin1String("TryExec=") + StringValue(m_programPath) + QLatin1Char('\n');
    // The field code is added after ExecArgument() has run; passed through it, "%f" would become
    // "%%f" and no longer stand for the opened file.
    entry += QLatin1String("Exec=") + launcher + QLatin1String(" open %f\n");
    entry += QLatin1String("Icon=") + m_programName + QLatin1Char('\n');
    if (HasDocumentType())
        entry += QLatin1String("MimeType=") + m_mimeType + QLatin1String(";\n");
    entry += QLatin1String("Terminal=false\n");
    entry += QLatin1String("Categories=") + m_categories + QLatin1Char('\n');
    if (!m_keywords.isEmpty())
        entry += QLatin1String("Keywords=") + m_keywords + QLatin1Char('\n');
    return entry;
}

QByteArray CDesktopRegistration::MimePackage() const {
    // The four-argument arg() fills all places in one pass, so a "%1" inside the type's name is
    // not replaced in turn. toHtmlEscaped() covers <, >, & and the double quote, which suits both
    // the element text and the quoted attributes.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <icon name=\"%3\"/>\n"
               "    <glob pattern=\"%4\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(m_mimeType.toHtmlEscaped(), m_names.documentTypeName.toHtmlEscaped(),
             MimeIconName(m_mimeType).toHtmlEscaped(), Glob().toHtmlEscaped())
        .toUtf8();
}

QList<CDesktopRegistration::File> CDesktopRegistration::ProgramFiles() const {
    QList<File> files{
        {QStringLiteral("applications/%1.desktop").arg(m_programName), DesktopEntry().toUtf8()}};
    // An icon without data is missing from the list, so the list alone does not name every file an
    // earlier run may have written; RemoveUserFiles() adds the icon paths for that reason.
    if (!m_icons.program16.isEmpty())
        files.append({AppIconPath("16x16"), m_icons.program16});
    if (!m_icons.program32.isEmpty())
        files.append({AppIconPath("32x32"), m_icons.program32});
    return files;
}

QList<CDesktopRegistration::File> CDesktopRegistration::TypeFiles() const {
    if (!HasDocumentType())
        return {};
    QList<File> files{{QStringLiteral("mime/packages/%1.xml").arg(m_programName), MimePackage()}};
    if (!m_icons.document16.isEmpty())
        files.append({TypeIconPath("16x16"), m_icons.document16});
    if (!m_icons.document32.isEmpty())
        files.append({TypeIconPath("32x32"), m_icons.document32});
    return files;
}

// The program's own earlier registration is no foreign claim, because both readers compare the
// declared type with m_mimeType.
bool CDesktopRegistration::HasForeignAssociation() const {
    const QString dataHome = DataHome();
    for (const QString& folder : DataFolders()) {
        const QString globs2 = folder + QLatin1String("/mime/globs2");
        const QString globs = folder + QLatin1String("/mime/globs");
        const bool compiled = QFileInfo::exists(globs2) || QFileInfo::exists(globs);
        // The user's packages are read even beside a compiled list, since that list can be older
        // than a package added after the last refresh.
        if (folder == dataHome || !compiled) {
            const QDir packages(folder + QLatin1String("/mime/packages"));
            for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
                if (PackageClaimsGlob(packages.filePath(name)))
                    return true;
            }
        }
        // The type is field 1 in globs2, behind the weight, and field 0 in globs. A list that does
        // not exist counts as no claim.
        if (GlobListClaimsGlob(globs2, 1) || GlobListClaimsGlob(globs, 0))
            return true;
    }
    return false;
}

bool CDesktopRegistration::Register() const {
    bool refreshDue = false;
    if (!WriteFiles(refreshDue))
        return false;
    if (refreshDue)
        CDesktopCaches::Refresh(DataHome(), CDesktopCaches::Wait::UntilDone);
    return true;
}

void CDesktopRegistration::StartCacheRefresh() {
    CDesktopCaches::Refresh(DataHome(), CDesktopCaches::Wait::No);
}

bool CDesktopRegistration::WriteFiles(bool& refreshDue) const {
    refreshDue = false;
    if (m_programName.isEmpty() || !QDir::isAbsolutePath(m_programPath) ||
        !QDir::isAbsolutePath(m_launcherPath) || DesktopEntry().isEmpty())
        return false;
    QList<File> files = ProgramFiles();
    if (!HasForeignAssociation())
        files += TypeFiles();

    const QString dataHome = DataHome();
    for (const File& file : std::as_const(files)) {
        const QString path = dataHome + QLatin1Char('/') + file.path;
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == file.content)
            continue;
        existing.close();
        if (!CDocumentFile::WriteWholeInNewFolders(path, file.content))
            return false;
        refreshDue = true;
    }
    // A start that wrote them but ended before its refresh ran leaves the
    // caches behind the files: this start refreshes them.
    QStringList paths;
    for (const File& file : std::as_const(files))
        paths << file.path;
    refreshDue = refreshDue || CDesktopCaches::Behind(paths, dataHome);
    return true;
}

bool CDesktopRegistration::Unregister() const {
    if (m_programName.isEmpty())
        return true;
    bool removedAny = false;
    const bool removed = RemoveUserFiles(removedAny);
    CDesktopCaches::Refresh(DataHome(), CDesktopCaches::Wait::UntilDone);
    return removed;
}

// Sets removedAny but does not clear it, so callers start it at false. A file that cannot be
// removed makes the result false without stopping the rest.
bool CDesktopRegistration::RemoveUserFiles(bool& removedAny) const {
    const QString dataHome = DataHome();
    QStringList paths;
    // Only the paths are used here; the contents are built along with them and dropped.
    for (const QList<File>& group : {ProgramFiles(), TypeFiles()}) {
        for (const File& file : group)
            paths << file.path;
    }
    // The icons are listed only when known; remove them all the same.
    paths << AppIconPath("16x16") << AppIconPath("32x32");
    if (HasDocumentType())
        paths << TypeIconPath("16x16") << TypeIconPath("32x32");
    bool removed = true;
    for (const QString& path : std::as_const(paths)) {
        QFile target(dataHome + QLatin1Char('/') + path);
        // Covers files never written as well as icon paths listed twice, whose file is already
        // gone the second time.
        if (!target.exists())
            continue;
        if (target.remove())
            removedAny = true;
        else
            removed = false;
    }
    RemoveEmptyRegistration(dataHome);
    return removed;
}

void CDesktopRegistration::RemoveEmptyRegistration(const QString& dataHome) {
    CDesktopCaches::RemoveOrphans(dataHome);
    QDir home(dataHome);
    // The folders Register() makes, deepest first; rmdir leaves any that
    // still holds something.
    static const char* const folders[] = {
        "applications",
        "mime/packages",
        "mime",
        "icons/hicolor/16x16/apps",
        "icons/hicolor/16x16/mimetypes",
        "icons/hicolor/16x16",
        "icons/hicolor/32x32/apps",
        "icons/hicolor/32x32/mimetypes",
        "icons/hicolor/32x32",
        "icons/hicolor",
        "icons",
    };
    for (const char* folder : folders)
        home.rmdir(QLatin1String(folder));
}

CDesktopRegistration::InstallLayout CDesktopRegistration::BuildLayout() {
    return {QStringLiteral(DRAVONTILE_INSTALL_BINDIR), QStringLiteral(DRAVONTILE_INSTALL_DATADIR)};
}

bool CDesktopRegistration::IsInstalled(const InstallLayout& layout) const {
    // An absolute folder in the layout is not below any prefix, so no prefix could be worked out
    // from the program's path.
    if (m_programName.isEmpty() || layout.binFolder.isEmpty() || layout.dataFolder.isEmpty() ||
        QDir::isAbsolutePath(layout.binFolder) || QDir::isAbsolutePath(layout.dataFolder))
        return false;
    // <prefix>/<binFolder>/<program>: the prefix is what remains of the
    // program's folder once the bin folder's own parts are taken off.
    const QString programFolder = QFileInfo(m_programPath).absolutePath();
    const QString bin = QDir::cleanPath(layout.binFolder);
    // The leading slash makes the match cover whole folder names: /opt/mybin does not end with
    // "/bin".
    if (!programFolder.endsWith(QLatin1Char('/') + bin))
        return false;
    // For /usr/bin/prog and "bin" the folder is /usr/bin; cutting 3 + 1 characters leaves /usr,
    // and with "share" the data folder is /usr/share.
    const QString prefix = programFolder.chopped(bin.size() + 1);
    const QString data = QDir::cleanPath(prefix + QLatin1Char('/') + layout.dataFolder);
    if (!QFileInfo(data + QStringLiteral("/applications/") + m_programName +
                   QLatin1String(".desktop"))
             .isFile())
        return false;
    // Canonical paths let a data folder that is listed through a symbolic link match. This one
    // cannot be empty, since the entry was just found inside it, so listed folders that do not
    // exist, whose canonical path is empty, never match.
    const QString canonicalData = QFileInfo(data).canonicalFilePath();
    const QStringList folders = DataFolders();
    for (qsizetype i = 1; i < folders.size(); ++i) { // the system folders, after DataHome()
        if (QFileInfo(folders.at(i)).canonicalFilePath() == canonicalData)
            return true;
    }
    return false;
}

// Does not ask IsInstalled() itself: called for a program that is not installed, it would remove
// that program's own valid registration, because the entry names it.
bool CDesktopRegistration::RemoveStaleUserFiles(bool& refreshDue) const {
    refreshDue = false;
    if (m_programName.isEmpty())
        return true;
    QFile entry(DataHome() + QStringLiteral("/applications/") + m_programName +
                QLatin1String(".desktop"));
    // No readable entry means there is nothing to judge, which counts as success.
    if (!entry.open(QIODevice::ReadOnly))
        return true;
    // TryExec as Register() writes it: one line, the backslash escaped.
    QString tryExec;
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("TryExec=")) {
            // Undoes StringValue(): a stored /opt/a\\b is read back as /opt/a\b. The 8 is the
            // length of "TryExec=".
            tryExec =
                QString::fromUtf8(line.mid(8)).replace(QLatin1String("\\\\"), QLatin1String("\\"));
            break;
        }
    }
    entry.close();
    // A bare name is found on PATH by the desktop: not ours to judge.
    if (!QDir::isAbsolutePath(tryExec))
        return true;
    // canonicalFilePath() is empty for a path that does not exist. Without the test for emptiness
    // below, two missing paths would compare as equal.
    const QString named = QFileInfo(tryExec).canonicalFilePath();
    const bool names = !named.isEmpty() && named == QFileInfo(m_programPath).canonicalFilePath();
    // Only an entry for a different, existing program is kept. One that reaches this program
    // through a symbolic link, or whose target is gone, goes on to removal.
    if (!names && QFileInfo::exists(tryExec))
        return true;
    bool removedAny = false;
    const bool removed = RemoveUserFiles(removedAny);
    // Set even when another file could not be removed, since the caches are out of date after any
    // removal.
    refreshDue = removedAny;
    return removed;
}

} // namespace dravontile
