#include "framework/platform/DesktopRegistration.h"

#include "framework/platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <utility>

namespace dravontile {

namespace {

constexpr int kToolTimeoutMs = 10000;

QString AppIconPath(const char* size) {
    return QStringLiteral("icons/hicolor/%1/apps/%2.png")
        .arg(QLatin1String(size), QLatin1String(CDesktopRegistration::kDesktopId));
}

QString TypeIconPath(const char* size) {
    return QStringLiteral("icons/hicolor/%1/mimetypes/%2.png")
        .arg(QLatin1String(size), QLatin1String(CDesktopRegistration::kMimeIcon));
}

QString DesktopFilePath() {
    return QStringLiteral("applications/%1.desktop")
        .arg(QLatin1String(CDesktopRegistration::kDesktopId));
}

QString PackagePath() {
    return QStringLiteral("mime/packages/%1.xml")
        .arg(QLatin1String(CDesktopRegistration::kDesktopId));
}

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
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`=");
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
    QStringList folders{CDesktopRegistration::DataHome()};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            folders << dir;
    }
    return folders;
}

bool IsOurGlob(QStringView pattern) {
    return pattern.compare(QLatin1String(CDesktopRegistration::kGlob), Qt::CaseInsensitive) == 0;
}

// True when the package declares kGlob for a type other than ours.
bool PackageClaimsGlob(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob") &&
                 IsOurGlob(xml.attributes().value(QLatin1String("pattern"))) &&
                 type != QLatin1String(CDesktopRegistration::kMimeType))
            return true;
    }
    return false;
}

// Compiled lists: "weight:type:pattern[:flags]" (globs2) or "type:pattern" (globs).
bool GlobListClaimsGlob(const QString& path, int typeField) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(':'));
        if (fields.size() > typeField + 1 && IsOurGlob(fields.at(typeField + 1)) &&
            fields.at(typeField) != QLatin1String(CDesktopRegistration::kMimeType))
            return true;
    }
    return false;
}

void RunTool(const char* name, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(QLatin1String(name));
    if (tool.isEmpty())
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

CDesktopRegistration::CDesktopRegistration(QString programPath, QString launcherPath, Icons icons)
    : m_programPath(std::move(programPath)), m_launcherPath(std::move(launcherPath)),
      m_icons(std::move(icons)) {}

QString CDesktopRegistration::DataHome() {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QLatin1String("/.local/share");
}

QString CDesktopRegistration::DesktopEntry() const {
    if (HasControlCharacter(m_programPath) || HasControlCharacter(m_launcherPath))
        return {};
    const QString launcher = ExecArgument(m_launcherPath);
    QString entry;
    entry += QLatin1String("[Desktop Entry]\n");
    entry += QLatin1String("Type=Application\n");
    entry += QLatin1String("Name=") + QLatin1String(kName) + QLatin1Char('\n');
    entry += QLatin1String("Comment=Repertorisation aid\n");
    entry += QLatin1String("TryExec=") + StringValue(m_programPath) + QLatin1Char('\n');
    entry += QLatin1String("Exec=") + launcher + QLatin1String(" open %f\n");
    entry += QLatin1String("Icon=") + QLatin1String(kDesktopId) + QLatin1Char('\n');
    entry += QLatin1String("MimeType=") + QLatin1String(kMimeType) + QLatin1String(";\n");
    entry += QLatin1String("Terminal=false\n");
    entry += QLatin1String("Categories=Office;MedicalSoftware;\n");
    entry += QLatin1String("Actions=print;\n");
    entry += QLatin1String("\n[Desktop Action print]\n");
    entry += QLatin1String("Name=Print\n");
    entry += QLatin1String("Exec=") + launcher + QLatin1String(" print %f\n");
    return entry;
}

QByteArray CDesktopRegistration::MimePackage() {
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           kMimeType +
           "\">\n"
           "    <comment>" +
           kComment +
           "</comment>\n"
           "    <icon name=\"" +
           kMimeIcon +
           "\"/>\n"
           "    <glob pattern=\"" +
           kGlob +
           "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

QList<CDesktopRegistration::File> CDesktopRegistration::ProgramFiles() const {
    QList<File> files{{DesktopFilePath(), DesktopEntry().toUtf8()}};
    if (!m_icons.program16.isEmpty())
        files.append({AppIconPath("16x16"), m_icons.program16});
    if (!m_icons.program32.isEmpty())
        files.append({AppIconPath("32x32"), m_icons.program32});
    return files;
}

QList<CDesktopRegistration::File> CDesktopRegistration::TypeFiles() const {
    QList<File> files{{PackagePath(), MimePackage()}};
    if (!m_icons.document16.isEmpty())
        files.append({TypeIconPath("16x16"), m_icons.document16});
    if (!m_icons.document32.isEmpty())
        files.append({TypeIconPath("32x32"), m_icons.document32});
    return files;
}

bool CDesktopRegistration::HasForeignAssociation() const {
    for (const QString& folder : DataFolders()) {
        const QDir packages(folder + QLatin1String("/mime/packages"));
        for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            if (PackageClaimsGlob(packages.filePath(name)))
                return true;
        }
        if (GlobListClaimsGlob(folder + QLatin1String("/mime/globs2"), 1) ||
            GlobListClaimsGlob(folder + QLatin1String("/mime/globs"), 0))
            return true;
    }
    return false;
}

bool CDesktopRegistration::Register() const {
    if (!QDir::isAbsolutePath(m_programPath) || !QDir::isAbsolutePath(m_launcherPath) ||
        DesktopEntry().isEmpty())
        return false;
    QList<File> files = ProgramFiles();
    if (!HasForeignAssociation())
        files += TypeFiles();

    const QString dataHome = DataHome();
    bool changed = false;
    for (const File& file : std::as_const(files)) {
        const QString path = dataHome + QLatin1Char('/') + file.path;
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == file.content)
            continue;
        existing.close();
        if (!CAtomicFile::Write(path, file.content))
            return false;
        changed = true;
    }
    if (changed)
        RefreshCaches(dataHome);
    return true;
}

bool CDesktopRegistration::Unregister() const {
    const QString dataHome = DataHome();
    bool removed = true;
    for (const QList<File>& group : {ProgramFiles(), TypeFiles()}) {
        for (const File& file : group) {
            QFile target(dataHome + QLatin1Char('/') + file.path);
            if (target.exists() && !target.remove())
                removed = false;
        }
    }
    // The icons are listed only when known; remove them all the same.
    for (const QString& icon : {AppIconPath("16x16"), AppIconPath("32x32"), TypeIconPath("16x16"),
                                TypeIconPath("32x32")}) {
        QFile target(dataHome + QLatin1Char('/') + icon);
        if (target.exists() && !target.remove())
            removed = false;
    }
    RefreshCaches(dataHome);
    return removed;
}

void CDesktopRegistration::RefreshCaches(const QString& dataHome) {
    if (QFileInfo(dataHome + QLatin1String("/mime/packages")).isDir())
        RunTool("update-mime-database", {dataHome + QLatin1String("/mime")});
    if (QFileInfo(dataHome + QLatin1String("/applications")).isDir())
        RunTool("update-desktop-database", {dataHome + QLatin1String("/applications")});
    if (QFileInfo(dataHome + QLatin1String("/icons/hicolor")).isDir())
        RunTool("gtk-update-icon-cache",
                {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("-f"),
                 dataHome + QLatin1String("/icons/hicolor")});
}

} // namespace dravontile
