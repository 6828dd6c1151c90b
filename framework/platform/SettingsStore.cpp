#include "framework/platform/SettingsStore.h"

#include "framework/platform/DocumentFile.h"
#include "framework/platform/FileName.h"
#include "framework/platform/IniFormat.h"
#include "framework/platform/LockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>

namespace dravontile {

namespace {

QString Folded(const QString& name) {
    return name.toCaseFolded();
}

enum class ReadResult { Read, Unreadable, TooLarge };

// Reads the file `path` into `bytes`: whole when it is at most `limit` bytes,
// else its first `limit` bytes (TooLarge). Reading stops one byte past the
// limit, so a huge or endless file costs nothing.
ReadResult ReadAtMost(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QByteArray read = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    const bool tooLarge = read.size() > limit;
    if (tooLarge)
        read.truncate(limit);
    bytes = std::move(read);
    return tooLarge ? ReadResult::TooLarge : ReadResult::Read;
}

// The settings lock at `lockPath`, or none when it cannot be had: the folder
// cannot be written (and neither can the file), or another program held it
// for longer than kLockWaitMs.
std::unique_ptr<CLockFile> TakeLock(const QString& lockPath) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock =
        std::make_unique<CLockFile>(CFileName::ToNative(lockPath), CSettingsStore::kLockWaitMs);
    if (!lock->IsHeld())
        lock.reset();
    return lock;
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

CSettingsStore::LoadResult CSettingsStore::ReadFile(QByteArray& bytes) {
    m_sections.clear();
    m_sectionIndex.clear();
    bytes.clear();
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return LoadResult::Missing;
    // A folder, device or named pipe in its place is not read (a pipe would
    // block the start until someone wrote to it).
    if (!info.isFile())
        return LoadResult::Unreadable;
    switch (ReadAtMost(m_filePath, kMaxFileSize, bytes)) {
    case ReadResult::Unreadable:
        return LoadResult::Unreadable;
    case ReadResult::TooLarge:
        // Only whole lines: the one cut at the bound is left out.
        ReadIniText(QByteArrayView(bytes).first(bytes.lastIndexOf('\n') + 1));
        return LoadResult::TooLarge;
    case ReadResult::Read:
        break;
    }
    return ReadIniText(bytes) ? LoadResult::Loaded : LoadResult::Damaged;
}

CSettingsStore::LoadResult CSettingsStore::Load() {
    m_loadNotice.clear();
    QByteArray bytes;
    const LoadResult result = ReadFile(bytes);
    const QString shown = CFileName::ForDisplay(m_filePath);
    if (result == LoadResult::Damaged) {
        if (CDocumentFile::WriteWhole(BackupPath(), bytes))
            m_loadNotice = QStringLiteral("The settings file was damaged: what could be read is "
                                          "used; the file as it was is kept as %1.")
                               .arg(CFileName::ForDisplay(BackupPath()));
        else
            m_loadNotice = QStringLiteral("The settings file %1 is damaged: what could be read "
                                          "is used.")
                               .arg(shown);
    } else if (result == LoadResult::TooLarge) {
        m_loadNotice = QStringLiteral("The settings file %1 is larger than %2 MB: only its start "
                                      "is read, and it is not written.")
                           .arg(shown)
                           .arg(kMaxFileSize / (1024 * 1024));
    }
    return result;
}

bool CSettingsStore::ReadIniText(QByteArrayView text) {
    return CIniFormat::Read(
        text, [this](const QString& section, const QString& entry, const QString& value) {
            WriteProfileString(section, entry, value);
        });
}

QByteArray CSettingsStore::ToIniText() const {
    // QSettings' order: sections by name (the values outside any section
    // first), the values of each by name.
    std::vector<const Section*> sections;
    for (const Section& section : m_sections) {
        if (!section.values.empty())
            sections.push_back(&section);
    }
    const auto sortName = [](const Section* section) {
        return section->name.compare(CIniFormat::TopLevelSection(), Qt::CaseInsensitive) == 0
                   ? QString()
                   : section->name;
    };
    std::sort(sections.begin(), sections.end(),
              [&](const Section* a, const Section* b) { return sortName(a) < sortName(b); });
    QByteArray text;
    std::vector<const Value*> values;
    for (const Section* section : sections) {
        CIniFormat::AppendSectionLine(text, section->name);
        values.clear();
        for (const Value& value : section->values)
            values.push_back(&value);
        std::sort(values.begin(), values.end(),
                  [](const Value* a, const Value* b) { return a->name < b->name; });
        for (const Value* value : values)
            CIniFormat::AppendValueLine(text, value->name, value->text);
    }
    return text;
}

bool CSettingsStore::Save() const {
    const std::unique_ptr<CLockFile> lock = TakeLock(LockPath());
    const QFileInfo info(m_filePath);
    QByteArray before;
    bool damaged = false;
    if (info.exists()) {
        // A folder or named pipe standing where the file should be is left
        // alone, and so is a file this store could not read or that is too
        // large to be ours: what it holds would be lost.
        if (!info.isFile())
            return false;
        if (ReadAtMost(m_filePath, kMaxFileSize, before) != ReadResult::Read)
            return false;
        CSettingsStore probe(m_filePath);
        damaged = !probe.ReadIniText(before);
    }
    return WriteOver(before, damaged);
}

bool CSettingsStore::Update(const std::function<void(CSettingsStore&)>& change) {
    const std::unique_ptr<CLockFile> lock = TakeLock(LockPath());
    QByteArray bytes;
    const LoadResult now = ReadFile(bytes);
    if (now == LoadResult::Unreadable || now == LoadResult::TooLarge)
        return false;
    change(*this);
    // The file was read and judged just now, under the same lock.
    return WriteOver(bytes, now == LoadResult::Damaged);
}

bool CSettingsStore::WriteOver(const QByteArray& before, bool damaged) const {
    if (damaged && !CDocumentFile::WriteWhole(BackupPath(), before))
        return false;
    return CDocumentFile::WriteWholeInNewFolders(m_filePath, ToIniText());
}

bool CSettingsStore::RemoveAll() {
    m_sections.clear();
    m_sectionIndex.clear();
    const QFileInfo info(m_filePath);
    if (info.exists() || info.isSymLink()) {
        if (!QFile::remove(m_filePath))
            return false;
    }
    QFile::remove(LockPath());
    // Only succeeds when the folder is empty, which is what is wanted: other
    // programs of the same company may keep their files there.
    QDir().rmdir(info.absolutePath());
    return true;
}

CSettingsStore::Section* CSettingsStore::FindSection(const QString& name) {
    const auto found = m_sectionIndex.constFind(Folded(name));
    return found == m_sectionIndex.constEnd() ? nullptr : &m_sections[*found];
}

const CSettingsStore::Section* CSettingsStore::FindSection(const QString& name) const {
    return const_cast<CSettingsStore*>(this)->FindSection(name);
}

QString CSettingsStore::GetProfileString(const QString& section, const QString& entry,
                                         const QString& defaultValue) const {
    if (const Section* found = FindSection(section)) {
        const auto value = found->index.constFind(Folded(entry));
        if (value != found->index.constEnd())
            return found->values[*value].text;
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
        m_sectionIndex.insert(Folded(section), m_sections.size());
        m_sections.push_back(Section{section, {}, {}});
        found = &m_sections.back();
    }
    const QString folded = Folded(entry);
    const auto existing = found->index.constFind(folded);
    if (existing != found->index.constEnd()) {
        found->values[*existing].text = value;
        return;
    }
    found->index.insert(folded, found->values.size());
    found->values.push_back(Value{entry, value});
}

void CSettingsStore::WriteProfileInt(const QString& section, const QString& entry, int value) {
    WriteProfileString(section, entry, QString::number(value));
}

void CSettingsStore::RemoveSection(const QString& section) {
    const auto found = m_sectionIndex.constFind(Folded(section));
    if (found == m_sectionIndex.constEnd())
        return;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(*found));
    m_sectionIndex.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.insert(Folded(m_sections[i].name), i);
}

} // namespace dravontile
