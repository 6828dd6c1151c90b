#include "framework/platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace dravontile {

namespace {

// A settings file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// Escapes a backslash, line breaks and every character of `specials`; when
// `leading` is given, also those characters in first position only.
QString Escape(const QString& text, QStringView specials, QStringView leading = {}) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (specials.contains(c) || (i == 0 && leading.contains(c))) {
            out += u'\\';
            out += c;
        } else
            out += c;
    }
    return out;
}

QString Unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
        }
        out += c;
    }
    return out;
}

// Position of the first `wanted` at or after `from` that is not escaped by a
// backslash, or -1.
qsizetype FindUnescaped(QStringView line, QChar wanted, qsizetype from = 0) {
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == wanted)
            return i;
    }
    return -1;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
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
    if (bytes.size() > kMaxFileSize || !Parse(bytes)) {
        m_sections.clear();
        return LoadResult::Damaged;
    }
    return LoadResult::Loaded;
}

bool CSettingsStore::Parse(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;

    Section* current = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // A file edited with CR LF line ends; a carriage return that belongs
        // to a value is always written escaped.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (FindUnescaped(line, u']', 1) != line.size() - 1) {
                current = nullptr; // not a section line: skip what follows
                continue;
            }
            const QString name = Unescape(line.sliced(1, line.size() - 2));
            current = FindSection(name);
            if (current == nullptr) {
                m_sections.push_back(Section{name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype separator = FindUnescaped(line, u'=');
        if (current == nullptr || separator <= 0)
            continue;
        const QString name = Unescape(line.first(separator));
        const QString value = Unescape(line.sliced(separator + 1));
        auto existing = std::find_if(current->values.begin(), current->values.end(),
                                     [&](const Value& v) { return SameName(v.name, name); });
        if (existing != current->values.end())
            existing->text = value; // the last of repeated lines wins
        else
            current->values.push_back(Value{name, value});
    }
    return true;
}

bool CSettingsStore::Save() const {
    QString text;
    for (const Section& section : m_sections) {
        if (section.values.empty())
            continue;
        text += u'[' + Escape(section.name, u"]") + QStringLiteral("]\n");
        for (const Value& value : section.values)
            text += Escape(value.name, u"=", u";#[") + u'=' + Escape(value.text, {}) + u'\n';
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
