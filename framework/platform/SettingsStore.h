#pragma once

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
// touched. Nothing here ever fails a start: a missing, unreadable or damaged
// file reads as an empty store (GetProfileString gives the default,
// GetProfileInt the default). Save writes the file whole or not at all
// (QSettings writes through QSaveFile), so a crash or a full disk never leaves
// a half-written settings file where a good one stood.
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
        Unreadable, // the file exists but could not be read: the store is empty
        Damaged,    // not UTF-8 text, holds NUL bytes, is absurdly large or has a
                    // line that QSettings reports as malformed (a section line
                    // with no "]"): the store is empty. A value line with no "="
                    // is only skipped and does not count as damage.
    };

    // The settings of `application` under `company`, at DefaultFilePath().
    CSettingsStore(const QString& company, const QString& application);
    // The settings kept in the file `filePath`.
    explicit CSettingsStore(const QString& filePath);

    static QString DefaultFilePath(const QString& company, const QString& application);
    const QString& GetFilePath() const { return m_filePath; }

    // Replaces what is in memory by the file's content (see LoadResult).
    LoadResult Load();

    // Writes everything in memory to the file, creating its folder if needed;
    // whatever the file held before is replaced. Empty sections are left out.
    // Returns false when the file could not be written; the file on disk is
    // then the one that was there before, or none when that one could not be
    // read or parsed (it read as empty anyway).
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
    void RemoveEntry(const QString& section, const QString& entry);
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

    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;

    QString m_filePath;
    std::vector<Section> m_sections;
};

} // namespace dravontile
