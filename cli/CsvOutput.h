#pragma once

#include <string>

namespace dravontile {

class CExplanation;

// The chart behind the report as CSV (RFC 4180: fields separated by commas,
// records ended by CR LF), for spreadsheets. The header record is
// rank,index,label,score,covered followed by one field per ticked rubric in
// rubric-number order, named by its number; then one record per charted
// entry in ranking order. Labels are always quoted and kept byte for byte,
// trailing tabs and blanks included; numbers are in their shortest
// round-trip form. A rubric's field holds the weight it gives the entry (the
// sum of both where it lists the entry twice) or is empty.
std::string ExplanationToCsv(const CExplanation& explanation);

} // namespace dravontile
