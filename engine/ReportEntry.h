#pragma once

#include "knowledge/RemedyCatalogue.h"

#include <string_view>

namespace dravontile {

// The unit that the analysis ranks: a catalogue label and the entry's score
// at the time of the run. The label views the catalogue's static storage.
// `remedy` is the catalogue position the entry was built from (47 and 153
// for the two placeholders); ranking neither reads nor compares it.
struct ReportEntry {
    std::string_view label;
    double score;
    RemedyIndex remedy;
};

} // namespace dravontile
