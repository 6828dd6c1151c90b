#pragma once
// Points HOME, the XDG base folders and the XDG system search paths into
// `root` (folders made there, owner-only), so that a test or benchmark run
// reads and writes none of the user's real settings or data. Call before
// anything reads those variables (before QApplication). False when a folder
// cannot be made.

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dravontile::test {

inline bool PointHomeAt(const std::filesystem::path& root) {
    const struct {
        const char* variable;
        const char* folder;
    } places[] = {{"HOME", "home"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_DATA_HOME", "data"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_STATE_HOME", "state"},
                  {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& place : places) {
        const std::filesystem::path path = root / place.folder;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
        if (error)
            return false;
        setenv(place.variable, path.c_str(), 1);
    }
    // Data folders of other users and programs stay out of reach too.
    setenv("XDG_DATA_DIRS", (root / "system-data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "system-config").c_str(), 1);
    return true;
}

} // namespace dravontile::test
