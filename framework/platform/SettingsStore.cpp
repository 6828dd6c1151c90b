#include "framework/platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace dravontile {

namespace {

// A settings file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// QSettings keeps the values outside any section, its "[General]", at the top
// level; it reads "[general]" in any case as that same section.
const QString kTopLevelSection = QStringLiteral("General");

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Text that QSettings may be given: UTF-8 without NUL bytes. It would read
// anything, replacing what is not text and cutting lines at a NUL.
bool IsText(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString KeyOf(const QString& section, const QString& entry) {
    return SameName(section, kTopLevelSection) ? entry : section + u'/' + entry;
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
    QFile file(m_filePath);
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return LoadResult::Missing;
    // A folder, device or named pipe in its place is not read (a pipe would
    // block the start until someone wrote to it).
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    // Read one byte more than allowed to tell "just fits" from "too large";
    // reading stops there, so a huge or endless file costs nothing.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return LoadResult::Unreadable;
    if (bytes.size() > kMaxFileSize || !IsText(bytes))
        return LoadResult::Damaged;

    const QSettings settings(m_filePath, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return LoadResult::Unreadable;
    if (settings.status() == QSettings::FormatError)
        return LoadResult::Damaged;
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
    return LoadResult::Loaded;
}

bool CSettingsStore::Save() const {
    // A folder or named pipe standing where the file should be is left alone.
    const QFileInfo info(m_filePath);
    if (info.exists() && !info.isFile())
        return false;
    std::optional<QSettings> settings;
    settings.emplace(m_filePath, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        // The file there cannot be read or parsed, so it read as empty. It goes
        // first: QSettings would not write over a file it cannot read, and
        // would go on reporting the parse error after a good write.
        settings.reset();
        if (!QFile::remove(m_filePath))
            return false;
        settings.emplace(m_filePath, QSettings::IniFormat);
    }
    // The file becomes the view in memory, whatever another copy of the
    // program wrote since Load.
    settings->clear();
    for (const Section& section : m_sections) {
        for (const Value& value : section.values)
            settings->setValue(KeyOf(section.name, value.name), value.text);
    }
    settings->sync();
    return settings->status() == QSettings::NoError;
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

void CSettingsStore::RemoveEntry(const QString& section, const QString& entry) {
    if (Section* found = FindSection(section)) {
        std::erase_if(found->values, [&](const Value& v) { return SameName(v.name, entry); });
    }
}

void CSettingsStore::RemoveSection(const QString& section) {
    std::erase_if(m_sections, [&](const Section& s) { return SameName(s.name, section); });
}

} // namespace dravontile
