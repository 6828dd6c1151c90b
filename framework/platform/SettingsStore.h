#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace dravontile {

// The program's per-user settings: the stand-in for a registry key of the
// form <company>\<application> holding named sections of named values.
//
// Where they live. One file per application,
//     <config>/<company>/<application>.conf
// where <config> is $XDG_CONFIG_HOME when that is an absolute path, else
// ~/.config (the XDG base-directory rule), e.g.
//     ~/.config/Example Company/Example.conf
//
// Format. QSettings' INI format (QSettings::IniFormat, read and written by
// CIniFormat without QSettings' files), UTF-8 text that a person can read
// and edit:
//     [Recent%20File%20List]
//     File1=/home/anna/cases/Smith.dvn
//     File2="/home/anna/cases/Jones; Anna, 2024.dvn"
//
//     [Settings]
//     PreviewPages=2
// Names are escaped as %XX (a blank is %20), a value is put in quotes when
// it holds "=", ";", "," or blanks at either end, and a backslash, a quote
// and a line break are written as \\, \" and \n; every value round-trips.
// Sections are written in the order of their names, and the values of each
// in the order of theirs, as QSettings does. Section and value names must
// not hold "/" or "\", which QSettings takes for the separator of nested
// groups. The section "General" is QSettings' "[General]", the values
// outside any section. Section and value names are matched without regard
// to case, as registry names are; the spelling first written is kept.
//
// Files written by hand, or by this store before it used QSettings' form,
// are read by QSettings' rules (see CIniFormat): a section line may hold
// plain blanks ("[Recent File List]"), and a backslash escape means what it
// meant there. A value written without quotes is read as QSettings reads
// it: ";" starts a comment, a quote mark opens or closes a quoted stretch
// and is dropped, blanks at either end are dropped, and "," splits it into a
// list that is joined again at the commas, without the blanks beside them.
// A UTF-8 byte-order mark at the top (a file saved by a Windows editor) is
// no part of the text.
//
// Lifetime. The store is read once (Load) and written once at exit (Update
// or Save); between the two every Get/Write works on the copy in memory, and
// the file is not touched. Reading needs nothing but the file: no temporary
// folder. Nothing here ever fails a start, and nothing here ever loses what
// a user kept in the file:
//   - A missing file reads as an empty store.
//   - A file that cannot be read (no permission, a folder, a named pipe or a
//     device in its place, a read error) reads as an empty store and is never
//     written over: Save leaves it as it is and returns false.
//   - A damaged file keeps every entry that can still be read: a line holding
//     a NUL byte or bytes that are not UTF-8 is dropped, and so is a section
//     line with no "]" together with the values under it (their section is
//     not known). Load at once copies the file as it stands whole to
//     BackupPath() (the name with ".bak" appended; an older copy there is
//     replaced) and says so in GetLoadNotice(); Save copies it again should
//     the file be damaged when it writes over it.
//   - A file of any size up to kMaxFileSize is read whole and kept whole.
//     A larger one is not ours to rewrite: Load reads the lines of its first
//     kMaxFileSize bytes, says so in GetLoadNotice(), and Save leaves the
//     file as it is and returns false.
// Saving writes the file whole or not at all, through a temporary file in
// the file's own folder (CDocumentFile::WriteWhole), so a crash, a full disk
// or a full temporary folder never leaves a half-written settings file where
// a good one stood. A symbolic link at the file's place is followed: the
// file it points to is replaced and the link stays.
//
// Two programs. Save and Update hold the settings lock, the file's name with
// ".lock" appended (see CLockFile), while they read and write the file.
// Update reads the file as it is then and lets the caller put its own
// changes into that, so a program ending puts what it did in this session
// onto what another program wrote meanwhile instead of wiping it out.
//
// How the application uses it:
//     start:  CSettingsStore store("Local AppWizard-Generated Applications", title);
//             store.Load();                        // result only informative
//             notice = store.GetLoadNotice();      // told to the user if not empty
//             recentFiles.ReadList(store);
//             previewPages = store.GetProfileInt("Settings", "PreviewPages", 0);
//     exit:   store.Update([&](CSettingsStore& now) {
//                 recentFiles.MergeList(now);      // this session's opens in front
//                 if (previewPages != 0)
//                     now.WriteProfileInt("Settings", "PreviewPages", previewPages);
//             });                                  // not after an unregister run
//     unregister: store.RemoveAll();
class CSettingsStore {
public:
    enum class LoadResult {
        Loaded,     // the file was read
        Missing,    // no file yet: the store is empty
        Unreadable, // the file exists but could not be read: the store is empty,
                    // and Save will not write over the file
        Damaged,    // some lines could not be read (NUL bytes, not UTF-8, a
                    // section line with no "]"): the store holds every entry
                    // that could be read. A value line with no "=" is only
                    // skipped and is no damage.
        TooLarge,   // larger than kMaxFileSize: the store holds what its first
                    // kMaxFileSize bytes hold, and Save will not write over it
    };

    // The largest file read whole and written again: a settings file is a
    // few kilobytes, one with 100,000 recent files some megabytes.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
    // How long Save and Update wait for another program's hold on the
    // settings lock before they go on without it.
    static constexpr int kLockWaitMs = 10000;

    // The settings of `application` under `company`, at DefaultFilePath().
    CSettingsStore(const QString& company, const QString& application);
    // The settings kept in the file `filePath`.
    explicit CSettingsStore(const QString& filePath);

    static QString DefaultFilePath(const QString& company, const QString& application);
    // Where a damaged file is kept before it is written over.
    QString BackupPath() const { return m_filePath + QStringLiteral(".bak"); }
    // The lock Save and Update hold (never removed but by RemoveAll).
    QString LockPath() const { return m_filePath + QStringLiteral(".lock"); }

    // Replaces what is in memory by the file's content (see LoadResult). A
    // damaged file is copied to BackupPath() at once.
    LoadResult Load();
    // What the last Load found that the user should be told, as one line
    // naming the file (short enough for a status bar); empty when there is
    // nothing to tell:
    //   "The settings file was damaged: what could be read is used; the file
    //    as it was is kept as <path>.bak."
    //   "The settings file <path> is larger than 64 MB: only its start is
    //    read, and it is not written."
    const QString& GetLoadNotice() const { return m_loadNotice; }

    // Writes everything in memory to the file, creating its folder if needed;
    // whatever the file held before is replaced (a damaged one is first kept
    // at BackupPath()). Empty sections are left out. Returns false, changing
    // nothing on disk, when the file there cannot be read (the store never
    // knew what it held), is larger than kMaxFileSize, is not a regular file,
    // or could not be written.
    bool Save() const;
    // Under the settings lock: reads the file as it is now (as Load does, but
    // keeping no copy and telling nothing), lets `change` make this
    // program's changes to what was read, and saves the result, which stays
    // in memory. Whatever was written into the store before is replaced by
    // what the file holds: `change` writes all that is to be kept. Returns
    // false, writing nothing, when the file now cannot be read or is too
    // large; else what Save returns.
    bool Update(const std::function<void(CSettingsStore&)>& change);

    // Forgets every setting and deletes the file and its lock, and the
    // company folder if that is left empty. Returns false when a file that
    // exists could not be deleted. Used when the program is asked to remove
    // its traces.
    bool RemoveAll();

    // The value `entry` of `section`, or `defaultValue` when there is none.
    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue = QString()) const;
    // The value read as a decimal integer; `defaultValue` when there is none or
    // it is not an integer.
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;

    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    void RemoveSection(const QString& section);

private:
    struct Value {
        QString name;
        QString text;
    };
    // Lookups go through the names folded to one case, so that reading and
    // writing n values costs time in proportion to n.
    struct Section {
        QString name;
        std::vector<Value> values;
        QHash<QString, std::size_t> index; // folded name -> position in values
    };

    // Replaces what is in memory by the file's content; `bytes` gets the
    // bytes read.
    LoadResult ReadFile(QByteArray& bytes);
    // Puts every entry of INI text into the store; false when some was damage.
    bool ReadIniText(QByteArrayView text);
    // The store as INI text in QSettings' form.
    QByteArray ToIniText() const;
    // Writes the store over the file, which holds `before` and was found
    // `damaged` by a read under the settings lock; a damaged file is first
    // copied to BackupPath(). False, writing nothing, when that copy fails.
    bool WriteOver(const QByteArray& before, bool damaged) const;

    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;

    QString m_filePath;
    std::vector<Section> m_sections;
    QHash<QString, std::size_t> m_sectionIndex; // folded name -> position in m_sections
    QString m_loadNotice;
};

} // namespace dravontile
