/*
 * Answers for a font's dialog base units from a record kept on disk, so that measuring can wait.
 * Remembered gives the recorded units when there are any and marks the entry as answered;
 * ConfirmRemembered later measures those fonts, and Measured emits unitsChanged where an answer
 * proves wrong. An entry's flags carry this: recorded means that its units are those in the file,
 * measured that they were taken in this process, and answered that unmeasured units have been
 * given out.
 */
#include "framework/dialogs/DialogUnitsCache.h"

#include "framework/resources/ResourceLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace dravontile {

namespace {
constexpr int kMostPixels = 1000; // a base unit beyond this is no font's
constexpr char kRecordName[] = "dialog-units";

bool SameUnits(const DialogBaseUnits& a, const DialogBaseUnits& b) {
    return a.x == b.x && a.y == b.y;
}

bool Plausible(int pixels) {
    return pixels > 0 && pixels <= kMostPixels;
}
} // namespace

CDialogUnitsCache& CDialogUnitsCache::Instance() {
    static CDialogUnitsCache cache(DefaultRecordPath());
    return cache;
}

CDialogUnitsCache::CDialogUnitsCache(QString recordPath) : m_recordPath(std::move(recordPath)) {}

QString CDialogUnitsCache::DefaultRecordPath() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString name = AfxGetAppName();
    // An empty path means that no record is kept, and the other methods test for it. The name
    // becomes a single directory, so a slash in it would change where the record lies.
    if (!QDir::isAbsolutePath(cache) || name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    return cache + QLatin1Char('/') + name + QLatin1Char('/') + QLatin1String(kRecordName);
}

QString CDialogUnitsCache::KeyOf(const QFont& font) {
    QString key = font.key() + QLatin1Char('|') + QLatin1String(qVersion()) + QLatin1Char('|') +
                  QGuiApplication::platformName();
    // Tab and line feed separate the fields and lines of the record, so a key must not contain
    // them.
    for (const QChar separator : {QChar(u'\t'), QChar(u'\n'), QChar(u'\r')})
        key.replace(separator, QLatin1Char(' '));
    return key;
}

void CDialogUnitsCache::ReadRecord() {
    if (m_read)
        return;
    // Set before the file is tried, so a missing or unreadable record is not tried again.
    m_read = true;
    const QString& path = m_recordPath;
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostRecordBytes)
        return;
    const QByteArray text = file.read(kMostRecordBytes);
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // Skips damaged lines and the empty piece after the last line feed. A key followed by 6
        // and 13 gives units of 6 by 13.
        if (fields.size() != 3 || fields[0].isEmpty())
            continue;
        bool xRead = false;
        bool yRead = false;
        const DialogBaseUnits units{fields[1].toInt(&xRead), fields[2].toInt(&yRead)};
        if (!xRead || !yRead || !Plausible(units.x) || !Plausible(units.y))
            continue;
        Entry& entry = m_entries[QString::fromUtf8(fields[0])];
        entry.units = units;
        entry.recorded = true;
    }
}

DialogBaseUnits CDialogUnitsCache::Remembered(const QFont& font) {
    ReadRecord();
    const QString key = KeyOf(font);
    if (const auto found = m_entries.find(key);
        found != m_entries.end() && (found->second.measured || found->second.recorded)) {
        Entry& entry = found->second;
        if (!entry.measured) {
            entry.answered = true;
            entry.font = font;
        }
        return entry.units;
    }
    return Measured(font);
}

DialogBaseUnits CDialogUnitsCache::Measured(const QFont& font) {
    const QString key = KeyOf(font);
    Entry& entry = m_entries[key];
    if (entry.measured)
        return entry.units;
    const DialogBaseUnits units = DialogBaseUnits::Measure(font);
    const bool changed = !SameUnits(units, entry.units);
    const bool wrongAnswer = entry.answered && changed;
    // Measuring can only clear this flag. If 6 by 13 was recorded and answered and 7 by 13 is
    // measured, the entry no longer matches the file and unitsChanged goes out.
    entry.recorded = entry.recorded && !changed;
    entry.units = units;
    entry.measured = true;
    entry.answered = false;
    entry.font = QFont();
    if (wrongAnswer)
        emit unitsChanged(key, units);
    return units;
}

bool CDialogUnitsCache::ConfirmRemembered() {
    // The fonts are copied out first, because Measured clears the flag and the font in the entry,
    // and a slot of unitsChanged may add entries during the loop.
    std::vector<QFont> answered;
    for (const auto& [key, entry] : m_entries)
        if (entry.answered)
            answered.push_back(entry.font);
    for (const QFont& font : answered)
        Measured(font);

    bool current = true;
    for (const auto& [key, entry] : m_entries)
        current = current && entry.recorded;
    // Also true when there are no entries, so nothing is written then.
    if (current)
        return true;
    const QString& path = m_recordPath;
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray text;
    for (const auto& [key, entry] : m_entries)
        text += key.toUtf8() + '\t' + QByteArray::number(entry.units.x) + '\t' +
                QByteArray::number(entry.units.y) + '\n';
    // QSaveFile replaces the old record only at commit, so a failed write leaves it whole. The
    // flags then stay unset and the next call tries again.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    for (auto& [key, entry] : m_entries)
        entry.recorded = true;
    return true;
}

// Removes only what is on disk; the entries in memory stay.
void CDialogUnitsCache::Forget() {
    const QString& path = m_recordPath;
    if (path.isEmpty())
        return;
    QFile::remove(path);
    QDir().rmdir(QFileInfo(path).absolutePath()); // only when nothing else is in it
}

} // namespace dravontile
