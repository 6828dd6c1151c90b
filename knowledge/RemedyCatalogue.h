#pragma once

#include <span>
#include <string_view>

namespace dravontile {

// A catalogue position, 0 to 276. Positions 47 and 153 name no remedy.
using RemedyIndex = int;

inline constexpr RemedyIndex kFirstRemedyIndex = 0;
inline constexpr RemedyIndex kLastRemedyIndex = 276;
// Number of catalogue positions, assigned or not (0 to 276).
inline constexpr int kRemedyPositionCount = 277;
// Number of assigned positions, that is of entries in the catalogue.
inline constexpr int kRemedyCount = 275;

// One remedy of the catalogue. The label is shown byte for byte as stored:
// inner runs of spaces, tabs and trailing blanks all belong to it.
// scoreSource names the position whose accumulator gives this entry its
// score: the entry itself, except for the second listings 218 (reads 118)
// and 225 (reads 125).
struct RemedyEntry {
    RemedyIndex index;
    std::string_view label;
    RemedyIndex scoreSource;
};

// All 275 entries in RemedyIndex order (the order that ranking starts from).
// The labels point into static storage and live for the whole process.
std::span<const RemedyEntry> GetRemedyCatalogue();

// The entry at `index`, or nullptr for 47, 153 and anything outside 0..276.
const RemedyEntry* FindRemedy(RemedyIndex index);

// True for the positions that own a score accumulator: every assigned
// position except 218 and 225.
bool OwnsAccumulator(RemedyIndex index);

} // namespace dravontile
