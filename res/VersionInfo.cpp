/*
 * Describes the program's version as constant data: a numeric block and a list of named strings,
 * returned by reference to one static object.
 */
#include "res/Resources.h"

#include "res/ProgramVersion.h"

#include <array>

namespace dravontile::res {
namespace {

using S = VersionResource::NamedString;

// Both version strings use the same text constant, so they cannot differ.
constexpr std::array Strings{
    S{"CompanyName", ""},
    S{"FileDescription", "Dravontile"},
    S{"FileVersion", kProgramVersionText},
    S{"InternalName", "Dravontile"},
    S{"LegalTrademarks", ""},
    S{"OriginalFilename", "Dravontile"},
    S{"ProductName", "Dravontile"},
    S{"ProductVersion", kProgramVersionText},
};

// File and product version likewise share one number.
constexpr VersionResource Version{
    kProgramVersion, // file version
    kProgramVersion, // product version
    0x4,             // 32-bit Windows
    0x1,             // application
    0,
    0x0409, // U.S. English
    1200,   // Unicode
    Strings,
};

} // namespace

const VersionResource& VersionInfo() {
    return Version;
}

} // namespace dravontile::res
