#pragma once

#include <QString>
#include <QStringList>

namespace dravontile {

class CSettingsStore;

// The list of recently used document files behind the numbered items of the
// File menu: at most GetSize() full paths, most recent first, without gaps.
//
// Paths are kept absolute and compared as the file system would: a path that
// exists is kept in its canonical form (symbolic links and "." / ".."
// resolved), so that two spellings of one file are one entry; a path that no
// longer exists is kept as written (cleaned), so that choosing it can still
// report it missing.
//
// Menu text. Position i (0-based) shows GetMenuText(i, currentDir):
//     "&" + (i + 1) + " " + GetDisplayName(i, currentDir), with every "&" of
//     the name doubled so that it shows as itself and not as an access key.
// GetDisplayName gives only the file's name when the file lies in
// `currentDir`, else the full path, and then shortens the result to at most
// `maxLength` characters (UTF-16 units) with AbbreviatePath:
//   1. A text that fits is kept whole.
//   2. Otherwise the root ("/") and the file's name are kept and whole
//      folders are left out from the front of the rest, one at a time, the
//      left-out part written "...", until the text fits.
//   3. If even root + ".../" + name is too long, only the file's name is
//      shown; a name longer than `maxLength` itself is cut in the middle,
//      its start and end kept around "..." (the menu item's prompt in the
//      status bar shows the whole path).
// With maxLength 30:
//     /home/anna/a.dvn                           -> /home/anna/a.dvn
//     /home/anna/cases/2024/spring/Smith.dvn     -> /.../2024/spring/Smith.dvn
//     /home/anna/a-rather-long-folder-name/x.dvn -> /.../x.dvn
//     /home/anna/Smith-Jones-first-visit-2024.dvn -> Smith-Jones-fi...isit-2024.dvn
//     /home/anna/Smith-Jones-first-and-second-visit.dvn -> Smith-Jones-fi...ond-visit.dvn
//     /home/anna/Smith.dvn, current dir /home/anna -> Smith.dvn
//
// When GetCount() is 0 the File menu keeps its greyed "Recent File"
// placeholder; otherwise the placeholder gives way to one item per entry,
// commands 57616 + index.
//
// Persistence. ReadList and WriteList use the section "Recent File List" and
// the values "File1" to "File<size>" of a CSettingsStore (the section and the
// value stem can be changed in the constructor). A path that is not text
// throughout (see CFileName) is stored as its "file://" URL, which keeps
// every byte of the name; the menu shows such a name with U+FFFD in place of
// the bytes that are not text.
class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4,
                             const QString& section = QStringLiteral("Recent File List"),
                             const QString& entryStem = QStringLiteral("File"),
                             int maxDisplayLength = 30);

    // The most entries the list holds.
    int GetSize() const { return m_size; }
    // How many entries it holds now (0 to GetSize()).
    int GetCount() const { return static_cast<int>(m_paths.size()); }
    // The full path at `index` (0 = most recent); empty when there is none.
    QString GetPath(int index) const;
    const QStringList& GetPaths() const { return m_paths; }

    // Puts `path` at the top. An entry naming the same file moves up instead of
    // being repeated; when the list is full the oldest entry drops out. A
    // relative path is taken against the process's current folder; an empty
    // path is ignored.
    void Add(const QString& path);
    // Drops the entry at `index` (used when a remembered file can no longer be
    // opened); the entries after it move up. An index out of range is ignored.
    // MergeList drops it from the stored list too.
    void Remove(int index);

    // Replaces the list by the one in `store`. Empty values, relative paths and
    // repeats are skipped, so a damaged or hand-edited section never gives
    // gaps or nonsense entries.
    void ReadList(const CSettingsStore& store);
    // Clears the section in `store` and writes the entries again as "File1",
    // "File2", ... (only the positions that hold a path). The caller saves the
    // store.
    void WriteList(CSettingsStore& store) const;
    // For a store read again just before it is saved (CSettingsStore::Update),
    // when another program may have written its own list meanwhile: the
    // files Add put at the top in this session, most recent first, go in
    // front of the list `store` holds, less the entries this session Removed;
    // the result, cut to GetSize(), becomes this list and is written as
    // WriteList does.
    void MergeList(CSettingsStore& store);

    // The path part of the menu text for `index` (see above); empty when there
    // is no entry. `currentDir` empty means "no current folder".
    QString GetDisplayName(int index, const QString& currentDir) const;
    // "&<n> <display name>", or empty when there is no entry.
    QString GetMenuText(int index, const QString& currentDir) const;

    // Shortens `path` to at most `maxLength` characters by leaving out whole
    // folders in the middle (rules 1 to 3 above). `path` is a "/"-separated
    // path, absolute or relative.
    static QString AbbreviatePath(const QString& path, int maxLength);

    // The form in which a path is stored and compared (see above).
    static QString NormalizePath(const QString& path);

private:
    int m_size;
    QString m_section;
    QString m_entryStem;
    int m_maxDisplayLength;
    QStringList m_paths;
    QStringList m_sessionOpens;   // Add()ed in this session, most recent first
    QStringList m_sessionRemoved; // Remove()d in this session and not added since
};

} // namespace dravontile
