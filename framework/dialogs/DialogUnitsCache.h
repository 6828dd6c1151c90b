#pragma once
// CDialogUnitsCache: the dialog base units of template fonts, remembered
// from one run to the next so that a start can lay out its first form
// without measuring text. Measuring means loading the font and shaping the
// 52 letters before anything is on the screen; a remembered answer costs a
// small file read.
//
// A remembered answer is checked once the first frame is out
// (ConfirmRemembered): the font is measured then, and where the measure
// differs (fonts, hinting or Qt changed since it was written) the record
// is corrected and unitsChanged tells the forms laid out with the old
// answer. Answers measured in this run are written to the record at that
// point too, not before the first frame.
//
// The record is the text file <cache>/<application name>/dialog-units
// (<cache>: $XDG_CACHE_HOME, else ~/.cache), one line per font:
// "<key>\t<x>\t<y>", the key naming the font, the Qt version and the
// platform. A line that does not read as one is ignored; a record larger
// than kMostRecordBytes is not read. Writing goes through a temporary file
// renamed over the record; a failed write leaves the old record and is
// otherwise harmless (the next start measures again).
//
// GUI thread only, as fonts are.

#include "framework/dialogs/DialogBaseUnits.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <map>

namespace dravontile {

class CDialogUnitsCache : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMostRecordBytes = 64 * 1024;

    // The program's: its record at DefaultRecordPath().
    static CDialogUnitsCache& Instance();
    // One with its record at `recordPath` (none when empty).
    explicit CDialogUnitsCache(QString recordPath);

    // The units of `font` as an earlier run recorded them, else measured.
    DialogBaseUnits Remembered(const QFont& font);
    // The units of `font` as measured in this run (measuring now if needed).
    DialogBaseUnits Measured(const QFont& font);

    // Measures every font answered from the record, emits unitsChanged for
    // each whose units differ from the answer given, and writes the record
    // where it differs from what this run measured. Returns false when the
    // record could not be written.
    bool ConfirmRemembered();
    // Removes the record (the program's traces, with its settings).
    void Forget();

    QString RecordPath() const { return m_recordPath; }
    // <cache>/<application name>/dialog-units; empty when no cache folder
    // or no application name is known.
    static QString DefaultRecordPath();
    // The record's key for `font`.
    static QString KeyOf(const QFont& font);

signals:
    // `fontKey` is KeyOf() of the font whose units were wrong.
    void unitsChanged(const QString& fontKey, const dravontile::DialogBaseUnits& units);

private:
    void ReadRecord();

    struct Entry {
        DialogBaseUnits units;
        bool measured = false; // in this run
        bool answered = false; // given out from the record, not yet measured
        bool recorded = false; // as the record on disk has it
        QFont font;            // the font answered for, to measure it later
    };
    const QString m_recordPath;
    std::map<QString, Entry> m_entries;
    bool m_read = false;
};

} // namespace dravontile
