#pragma once

#include <array>
#include <span>
#include <string_view>

namespace dravontile {

// The version block of an executable: the numeric versions, the target
// operating system and file type, and the named strings of one language and
// code page.
struct VersionResource {
    struct NamedString {
        std::string_view name;
        std::string_view value;
    };

    std::array<unsigned, 4> fileVersion{};    // major, minor, release, build
    std::array<unsigned, 4> productVersion{}; // major, minor, release, build
    unsigned fileOs = 0;
    unsigned fileType = 0;
    unsigned fileSubtype = 0;
    unsigned language = 0; // e.g. 0x0409
    unsigned codePage = 0; // e.g. 1200 (0x04B0)
    std::span<const NamedString> strings;

    // The value of string `name`, empty when absent.
    constexpr std::string_view Find(std::string_view name) const {
        for (const NamedString& entry : strings) {
            if (entry.name == name) {
                return entry.value;
            }
        }
        return {};
    }
};

} // namespace dravontile
