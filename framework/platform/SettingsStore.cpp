#include "framework/platform/SettingsStore.h"

#include "framework/platform/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace dravontile {

namespace {

// A damaged file larger than this is neither read nor copied aside: Save
// leaves it where it is.
constexpr qint64 kMaxBackupSize = 64 * 1024 * 1024;

// QSettings keeps the values outside any section, its "[General]", at the top
// level; it reads "[general]" in any case as that same section.
const QString kTopLevelSection = QStringLiteral("General");

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The lines of a settings file that QSettings may be given. QSettings would
// read anything, replacing what is not text, cutting lines at a NUL and
// calling the whole file malformed for one bad section line; here only the
// bad lines go.
struct CleanText {
    QByteArray text;
    bool damaged = false;
};

CleanText Clean(const QByteArray& bytes) {
    CleanText result;
    result.text.reserve(bytes.size());
    bool inBrokenSection = false;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line(bytes.constData() + start, end - start);
        start = end + 1;
        if (line.contains('\0') || !IsUtf8(line)) {
            result.damaged = true;
            continue;
        }
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // The values under a section line with no "]" belong to a section
            // nobody can name: they go with it.
            inBrokenSection = !trimmed.contains(']');
            if (inBrokenSection) {
                result.damaged = true;
                continue;
            }
        } else if (inBrokenSection) {
            continue;
        } else if (!trimmed.isEmpty() && !trimmed.startsWith(';') && !trimmed.startsWith('#') &&
                   !trimmed.contains('=')) {
            continue; // a stray line of a hand-edited file: no damage
        }
        result.text.append(line);
        result.text.append('\n');
    }
    return result;
}

QString KeyOf(const QString& section, const QString& entry) {
    return SameName(section, kTopLevelSection) ? entry : section + u'/' + entry;
}

enum class ReadResult { Read, Unreadable, TooLarge };

// Reads the whole of the file `path` into `bytes` unless it cannot be read or
// is larger than `limit` bytes. Reading stops one byte past the limit, so a
// huge or endless file costs nothing.
ReadResult ReadWhole(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QByteArray read = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    if (read.size() > limit)
        return ReadResult::TooLarge;
    bytes = std::move(read);
    return ReadResult::Read;
}

} // namespace

CSettingsStore::CSettingsStore(const QString& company, const QString& application)
    : m_filePath(DefaultFilePath(company, application)) {}

CSettingsStore::CSettingsStore(const QString& filePath) : m_filePath(filePath) {}

QString CSettingsStore::DefaultFilePath(const QString& company, const QString& application) {
    // The XDG base-directory rule: a relative $XDG_CONFIG_HOME is invalid and
    // ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + u'/' + company + u'/' + application + QStringLiteral(".conf");
}

CSettingsStore::LoadResult CSettingsStore::Load() {
    m_sections.clear();
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return LoadResult::Missing;
    // A folder, device or named pipe in its place is not read (a pipe would
    // block the start until someone wrote to it).
    if (!info.isFile())
        return LoadResult::Unreadable;
    QByteArray bytes;
    switch (ReadWhole(m_filePath, kMaxFileSize, bytes)) {
    case ReadResult::Unreadable:
        return LoadResult::Unreadable;
    case ReadResult::TooLarge:
        return LoadResult::Damaged;
    case ReadResult::Read:
        break;
    }
    const CleanText clean = Clean(bytes);
    const bool parsed = ReadIniText(clean.text);
    return clean.damaged || !parsed ? LoadResult::Damaged : LoadResult::Loaded;
}

bool CSettingsStore::ReadIniText(const QByteArray& text) {
    // QSettings reads files only: the text goes through a private copy.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.conf"));
    {
        QFile file(path);
        if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
            file.write(text) != text.size() || !file.flush())
            return false;
    }
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        // "Section/Entry", or "Entry" alone for a value outside any section.
        const qsizetype slash = key.indexOf(u'/');
        const QString section = slash < 0 ? kTopLevelSection : key.first(slash);
        const QString entry = slash < 0 ? key : key.sliced(slash + 1);
        if (section.isEmpty() || entry.isEmpty())
            continue;
        const QVariant value = settings.value(key);
        // An unquoted "," makes QSettings read a list: the text is joined
        // again at the commas (blanks beside a comma are lost).
        WriteProfileString(section, entry,
                           value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(u',')
                               : value.toString());
    }
    return settings.status() == QSettings::NoError;
}

QByteArray CSettingsStore::ToIniText() const {
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(QStringLiteral("settings.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const Section& section : m_sections) {
            for (const Value& value : section.values)
                settings.setValue(KeyOf(section.name, value.name), value.text);
        }
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return {};
    }
    QByteArray text;
    ReadWhole(path, kMaxBackupSize, text); // empty unless read
    return text;
}

bool CSettingsStore::Save() const {
    const QFileInfo info(m_filePath);
    if (info.exists()) {
        // A folder or named pipe standing where the file should be is left
        // alone, and so is a file this store could not read: what it holds
        // would be lost.
        if (!info.isFile())
            return false;
        QByteArray before;
        if (ReadWhole(m_filePath, kMaxBackupSize, before) != ReadResult::Read)
            return false;
        bool damaged = before.size() > kMaxFileSize;
        if (!damaged) {
            const CleanText clean = Clean(before);
            CSettingsStore probe(m_filePath);
            damaged = clean.damaged || !probe.ReadIniText(clean.text);
        }
        if (damaged && !CDocumentFile::WriteWhole(BackupPath(), before))
            return false;
    }
    const QByteArray text = ToIniText();
    if (text.isEmpty() && !m_sections.empty())
        return false;
    return CDocumentFile::WriteWholeInNewFolders(m_filePath, text);
}

bool CSettingsStore::RemoveAll() {
    m_sections.clear();
    const QFileInfo info(m_filePath);
    if (info.exists() || info.isSymLink()) {
        if (!QFile::remove(m_filePath))
            return false;
    }
    // Only succeeds when the folder is empty, which is what is wanted: other
    // programs of the same company may keep their files there.
    QDir().rmdir(info.absolutePath());
    return true;
}

CSettingsStore::Section* CSettingsStore::FindSection(const QString& name) {
    auto found = std::find_if(m_sections.begin(), m_sections.end(),
                              [&](const Section& s) { return SameName(s.name, name); });
    return found == m_sections.end() ? nullptr : &*found;
}

const CSettingsStore::Section* CSettingsStore::FindSection(const QString& name) const {
    return const_cast<CSettingsStore*>(this)->FindSection(name);
}

QString CSettingsStore::GetProfileString(const QString& section, const QString& entry,
                                         const QString& defaultValue) const {
    if (const Section* found = FindSection(section)) {
        for (const Value& value : found->values) {
            if (SameName(value.name, entry))
                return value.text;
        }
    }
    return defaultValue;
}

int CSettingsStore::GetProfileInt(const QString& section, const QString& entry,
                                  int defaultValue) const {
    const QString text = GetProfileString(section, entry);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void CSettingsStore::WriteProfileString(const QString& section, const QString& entry,
                                        const QString& value) {
    Section* found = FindSection(section);
    if (found == nullptr) {
        m_sections.push_back(Section{section, {}});
        found = &m_sections.back();
    }
    for (Value& existing : found->values) {
        if (SameName(existing.name, entry)) {
            existing.text = value;
            return;
        }
    }
    found->values.push_back(Value{entry, value});
}

void CSettingsStore::WriteProfileInt(const QString& section, const QString& entry, int value) {
    WriteProfileString(section, entry, QString::number(value));
}

void CSettingsStore::RemoveSection(const QString& section) {
    std::erase_if(m_sections, [&](const Section& s) { return SameName(s.name, section); });
}

} // namespace dravontile
