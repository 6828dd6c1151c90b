#pragma once

#include <QByteArray>
#include <QString>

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
// Format. QSettings' INI format (QSettings::IniFormat), UTF-8 text that a
// person can read and edit:
//     [Recent%20File%20List]
//     File1=/home/anna/cases/Smith.dvn
//     File2="/home/anna/cases/Jones; Anna, 2024.dvn"
//
//     [Settings]
//     PreviewPages=2
// QSettings escapes names as %XX (a blank is %20), puts a value in quotes when
// it holds "=", ";", "," or blanks at either end, and writes a backslash, a
// quote and a line break as \\, \" and \n; every value round-trips. Section
// and value names must not hold "/" or "\", which QSettings takes for the
// separator of nested groups. The section "General" is QSettings' "[General]",
// the values outside any section. Section and value names are matched without
// regard to case, as registry names are (QSettings tells case apart); the
// spelling first written is kept.
//
// Files written by hand, or by this store before it used QSettings, are read
// by QSettings' rules: a section line may hold plain blanks ("[Recent File
// List]"), and a backslash escape means what it meant there. A value written
// without quotes is read as QSettings reads it: ";" starts a comment, a quote
// mark opens or closes a quoted stretch and is dropped, blanks at either end
// are dropped, and "," splits it into a list that Load joins again at the
// commas, without the blanks beside them.
//
// Lifetime. The store is read once (Load) and written once (Save); between
// the two every Get/Write works on the copy in memory, and the file is not
// touched. Nothing here ever fails a start, and nothing here ever loses what
// a user kept in the file:
//   - A missing file reads as an empty store.
//   - A file that cannot be read (no permission, a folder, a named pipe or a
//     device in its place, a read error) reads as an empty store and is never
//     written over: Save leaves it as it is and returns false.
//   - A damaged file keeps every entry that can still be read: a line holding
//     a NUL byte or bytes that are not UTF-8 is dropped, and so is a section
//     line with no "]" together with the values under it (their section is
//     not known). A file larger than kMaxFileSize is not read at all. Before
//     Save writes over a damaged file, the file as it stands is copied whole
//     to BackupPath() (the name with ".bak" appended; an older copy there is
//     replaced).
// Save writes the file whole or not at all (through CDocumentFile), so a crash
// or a full disk never leaves a half-written settings file where a good one
// stood. A symbolic link at the file's place is followed: the file it points
// to is replaced and the link stays.
//
// How the application uses it:
//     start:  CSettingsStore store("Local AppWizard-Generated Applications", title);
//             store.Load();                        // result only informative
//             recentFiles.ReadList(store);
//             previewPages = store.GetProfileInt("Settings", "PreviewPages", 0);
//     exit:   recentFiles.WriteList(store);        // clears and rewrites the section
//             if (previewPages != 0)
//                 store.WriteProfileInt("Settings", "PreviewPages", previewPages);
//             store.Save();                        // not after an unregister run
//     unregister: store.RemoveAll();
// Two copies of the program running at once each write their own view at
// exit, one after the other (QSettings locks the file while it writes); the
// last to exit wins.
class CSettingsStore {
public:
    enum class LoadResult {
        Loaded,     // the file was read
        Missing,    // no file yet: the store is empty
        Unreadable, // the file exists but could not be read: the store is empty,
                    // and Save will not write over the file
        Damaged,    // some lines could not be read (NUL bytes, not UTF-8, a
                    // section line with no "]") or the file is absurdly large:
                    // the store holds every entry that could be read. A value
                    // line with no "=" is only skipped and is no damage.
    };

    // A settings file is a few hundred bytes; anything far larger is not ours.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // The settings of `application` under `company`, at DefaultFilePath().
    CSettingsStore(const QString& company, const QString& application);
    // The settings kept in the file `filePath`.
    explicit CSettingsStore(const QString& filePath);

    static QString DefaultFilePath(const QString& company, const QString& application);
    // Where Save keeps a damaged file before writing over it.
    QString BackupPath() const { return m_filePath + QStringLiteral(".bak"); }

    // Replaces what is in memory by the file's content (see LoadResult).
    LoadResult Load();

    // Writes everything in memory to the file, creating its folder if needed;
    // whatever the file held before is replaced (a damaged one is first kept
    // at BackupPath()). Empty sections are left out. Returns false, changing
    // nothing on disk, when the file there cannot be read (the store never
    // knew what it held), is not a regular file, or could not be written.
    bool Save() const;

    // Forgets every setting and deletes the file, and the company folder if
    // that is left empty. Returns false when a file that exists could not be
    // deleted. Used when the program is asked to remove its traces.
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
    struct Section {
        QString name;
        std::vector<Value> values;
    };

    // Puts every entry of INI text (already cleaned of what QSettings cannot
    // read) into the store; false when QSettings still found it malformed.
    bool ReadIniText(const QByteArray& text);
    // The store as INI text in QSettings' form.
    QByteArray ToIniText() const;

    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;

    QString m_filePath;
    std::vector<Section> m_sections;
};

} // namespace dravontile
