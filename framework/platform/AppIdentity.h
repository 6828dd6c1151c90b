#pragma once
// AppIdentity: the names by which the desktop knows a program, beyond what
// its string table says (its title, its document type's name and file
// extension). The framework holds no program's names: the program hands
// them over (CWinApp::m_identity, CShellLauncher, CDesktopRegistration).
//
// Plain constant text with static storage and no Qt, so that a program can
// define its identity once in a header that its launcher can read too.

namespace dravontile {

struct AppIdentity {
    // The executable's file name. The desktop entry, the MIME package and the
    // program's icon are named after it, and the launcher is
    // CShellLauncher::LauncherName of it. nullptr: the program registers
    // nothing with the desktop.
    const char* programName = nullptr;
    // The MIME type of the program's documents, "application/x-..."; its icon
    // is named after it with "/" turned into "-".
    const char* documentMimeType = nullptr;
    // The desktop entry's Comment: what the program is for.
    const char* comment = nullptr;
    // The desktop entry's Categories, each followed by ";".
    const char* categories = nullptr;
    // The desktop entry's GenericName (what kind of program it is) and
    // Keywords (words a desktop's search finds it by, each followed by ";");
    // nullptr leaves the key out.
    const char* genericName = nullptr;
    const char* keywords = nullptr;
};

} // namespace dravontile
