#pragma once

#include <string_view>

namespace dravontile {

// The unit that the analysis ranks: a catalogue label and the entry's score
// at the time of the run. The label views the catalogue's static storage.
struct ReportEntry {
  std::string_view label;
  double score;
};

}  // namespace dravontile
