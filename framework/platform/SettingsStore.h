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
// ~/.config (the XDG base-directory rule). For Dravontile that is
//     ~/.config/Local AppWizard-Generated Applications/Dravontile.conf
//
// Format. UTF-8 text, one item per line, readable and editable by hand:
//     [Recent File List]
//     File1=/home/anna/cases/Smith.dvn
//     [Settings]
//     PreviewPages=2
// A section line is "[" name "]"; a value line is name "=" value, split at the
// first "=" that is not escaped. Nothing is trimmed: "File1 = x" names the
// value "File1 ", not "File1". Lines starting with ";" or "#" and blank lines
// are comments. Inside names and values a backslash escapes the next
// character, "\n" and "\r" stand for line feed and carriage return; the
// writer escapes exactly what would otherwise not read back the same (a
// backslash, a line break, "=" in a value name, "]" in a section name, a
// leading ";", "#" or "[" of a value name), so every string round-trips.
// Section and value names are matched without regard to case, as registry
// names are; the spelling first written is kept.
//
// Lifetime. The store is read once (Load) and written once (Save); between
// the two every Get/Write works on the copy in memory. Nothing here ever
// fails a start: a missing, unreadable or damaged file reads as an empty store
// (GetProfileString gives the default, GetProfileInt the default). Save
// writes the file whole or not at all, so a crash or a full disk never leaves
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
// exit; the last to exit wins, and the file is never a mixture of the two.
class CSettingsStore {
public:
    enum class LoadResult {
        Loaded,     // the file was read
        Missing,    // no file yet: the store is empty
        Unreadable, // the file exists but could not be read: the store is empty
        Damaged,    // not UTF-8 text, holds NUL bytes or is absurdly large: the
                    // store is empty. A single line that makes no sense (a value
                    // before any section, a line with no "=") is only skipped and
                    // does not count as damage.
    };

    // The settings of `application` under `company`, at DefaultFilePath().
    CSettingsStore(const QString& company, const QString& application);
    // The settings kept in the file `filePath`.
    explicit CSettingsStore(const QString& filePath);

    static QString DefaultFilePath(const QString& company, const QString& application);
    const QString& GetFilePath() const { return m_filePath; }

    // Replaces what is in memory by the file's content (see LoadResult).
    LoadResult Load();

    // Writes everything in memory to the file, creating its folder if needed.
    // Empty sections are left out. Returns false when the file could not be
    // written; the file on disk is then the one that was there before.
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
    bool Parse(const QByteArray& bytes);

    QString m_filePath;
    std::vector<Section> m_sections;
};

} // namespace dravontile
