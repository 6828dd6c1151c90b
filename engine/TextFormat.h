#pragma once

#include <string>
#include <string_view>

namespace dravontile {

// The shortest decimal text that reads back as exactly `value` ("1", "1.66",
// "2.220446049250313e-16"): std::to_chars' round-trip form.
std::string ToShortestText(double value);

// `value` rounded to hundredths, without trailing zeros ("4.98" for
// 4.9799999999999995, "2", "1.66", "0" for a residue of 2^-52): scores as a
// reader compares them on paper, where the grade weights have two decimals.
std::string ToHundredthsText(double value);

// How a chart writes a score.
using ScoreText = std::string (*)(double);

// Analysis-box text as terminal lines: every CR LF becomes one LF and a LF
// ends the last line. Trailing spaces and tabs of a line are kept.
std::string ToTerminalLines(std::string_view boxText);

} // namespace dravontile
