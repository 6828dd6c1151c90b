/*
 * Keeps a list of file paths, newest first, and carries it to and from a settings section as
 * numbered entries. Beside the list itself it records which paths were added and which removed
 * since the object was made. MergeList uses these two records to apply this session's changes to
 * whatever the store holds by then, whereas WriteList replaces the stored list outright. The
 * display methods shorten and escape a path for a menu and leave the list unchanged.
 */
#include "framework/platform/RecentFileList.h"

#include "framework/platform/FileName.h"
#include "framework/platform/SettingsStore.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace dravontile {

namespace {
// A name that is not text throughout is kept as its "file://" URL, which
// holds every byte; a plain path never starts so.
const QLatin1String kUrlScheme("file:");
} // namespace

CRecentFileList::CRecentFileList(int size, const QString& section, const QString& entryStem,
                                 int maxDisplayLength)
    : m_size(std::max(size, 0)), m_section(section), m_entryStem(entryStem),
      m_maxDisplayLength(maxDisplayLength) {}

QString CRecentFileList::GetPath(int index) const {
    return index >= 0 && index < m_paths.size() ? m_paths[index] : QString();
}

// Resolves links first, so a file opened through a link and by its own name gives one entry. A
// path that cannot be resolved, for example because the file is gone, is still made absolute.
QString CRecentFileList::NormalizePath(const QString& path) {
    if (path.isEmpty())
        return QString();
    const QString canonical = CFileName::Canonical(path);
    return canonical.isEmpty() ? CFileName::Absolute(path) : canonical;
}

void CRecentFileList::Add(const QString& path) {
    const QString normalized = NormalizePath(path);
    if (normalized.isEmpty() || m_size == 0)
        return;
    // Removing before prepending moves a known path to the front instead of listing it twice.
    for (QStringList* list : {&m_paths, &m_sessionOpens}) {
        list->removeAll(normalized);
        list->prepend(normalized);
        while (list->size() > m_size)
            list->removeLast();
    }
    // Opening a file again cancels its earlier removal, or MergeList would refuse the stored
    // entry.
    m_sessionRemoved.removeAll(normalized);
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= m_paths.size())
        return;
    const QString path = m_paths.takeAt(index);
    m_sessionOpens.removeAll(path);
    if (!m_sessionRemoved.contains(path))
        m_sessionRemoved.append(path);
}

void CRecentFileList::ReadList(const CSettingsStore& store) {
    m_paths.clear();
    for (int position = 1; position <= m_size; ++position) {
        QString path = store.GetProfileString(m_section, m_entryStem + QString::number(position));
        if (path.startsWith(kUrlScheme))
            path = CFileName::FromUrl(QUrl(path, QUrl::StrictMode));
        // A missing number gives an empty path and is passed over, so gaps in the stored list
        // close up.
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            continue;
        // Tidied as text alone, without resolving links, so an entry whose file is gone is kept.
        const QString cleaned = QDir::cleanPath(path);
        if (!m_paths.contains(cleaned))
            m_paths.append(cleaned);
    }
}

void CRecentFileList::WriteList(CSettingsStore& store) const {
    // Without this, a list that has become shorter would leave its old higher-numbered entries
    // behind.
    store.RemoveSection(m_section);
    for (int index = 0; index < m_paths.size(); ++index)
        store.WriteProfileString(m_section, m_entryStem + QString::number(index + 1),
                                 CFileName::IsText(m_paths[index])
                                     ? m_paths[index]
                                     : CFileName::ToUrlText(m_paths[index]));
}

// With room for three, a stored list A, B, C, and a session that opened D and removed B, the
// result is D, A, C: session opens come first, then stored paths that are neither repeated nor
// removed.
void CRecentFileList::MergeList(CSettingsStore& store) {
    CRecentFileList stored(m_size, m_section, m_entryStem, m_maxDisplayLength);
    stored.ReadList(store);
    QStringList merged = m_sessionOpens;
    for (const QString& path : std::as_const(stored.m_paths)) {
        if (merged.size() >= m_size)
            break;
        if (!merged.contains(path) && !m_sessionRemoved.contains(path))
            merged.append(path);
    }
    m_paths = merged;
    WriteList(store);
}

QString CRecentFileList::GetDisplayName(int index, const QString& currentDir) const {
    const QString path = GetPath(index);
    if (path.isEmpty())
        return QString();
    const qsizetype slash = path.lastIndexOf(u'/');
    // A file directly under the root has its slash at 0, where cutting would leave an empty folder
    // name.
    const QString folder = slash <= 0 ? QStringLiteral("/") : path.first(slash);
    if (!currentDir.isEmpty() && NormalizePath(folder) == NormalizePath(currentDir))
        return AbbreviatePath(CFileName::ForDisplay(path.sliced(slash + 1)), m_maxDisplayLength);
    return AbbreviatePath(CFileName::ForDisplay(path), m_maxDisplayLength);
}

QString CRecentFileList::GetMenuText(int index, const QString& currentDir) const {
    const QString name = GetDisplayName(index, currentDir);
    if (name.isEmpty())
        return QString();
    QString escaped = name;
    // A single "&" marks the shortcut key in a menu, so those in the name are doubled: "a&b.txt"
    // at index 0 gives "&1 a&&b.txt".
    escaped.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString::number(index + 1) + u' ' + escaped;
}

// With a limit of 16, "/data/work/docs/a.txt" is first tried as "/.../work/docs/a.txt" with 20
// characters, then returned as "/.../docs/a.txt" with 15.
QString CRecentFileList::AbbreviatePath(const QString& path, int maxLength) {
    if (path.size() <= maxLength)
        return path;
    const QString name = path.sliced(path.lastIndexOf(u'/') + 1);
    if (name.size() > maxLength) {
        // Cut in the middle: the start and the end (the extension) stay.
        constexpr qsizetype kEllipsis = 3;
        // A limit of 10 keeps 7 characters, 4 from the start and 3 from the end. At least 2 are
        // kept, so for a limit below 5 the result is longer than the limit.
        const qsizetype kept = std::max<qsizetype>(maxLength - kEllipsis, 2);
        const qsizetype tail = kept / 2;
        return name.first(kept - tail) + QStringLiteral("...") + name.last(tail);
    }
    if (name.size() == maxLength)
        return name;
    const QString root = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    // `rest` is the part after the root; each round drops its first folder.
    QStringView rest = QStringView(path).sliced(root.size());
    for (;;) {
        const qsizetype slash = rest.indexOf(u'/');
        if (slash < 0)
            break;
        rest = rest.sliced(slash + 1);
        const QString candidate = root + QStringLiteral(".../") + rest.toString();
        if (candidate.size() <= maxLength)
            return candidate;
    }
    // Even the root, the dots and the name together were too long, but the name alone fits.
    return name;
}

} // namespace dravontile
