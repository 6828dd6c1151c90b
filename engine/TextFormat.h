#pragma once

#include <string>
#include <string_view>

namespace dravontile {

// The shortest decimal text that reads back as exactly `value` ("1", "1.66",
// "2.220446049250313e-16"): std::to_chars' round-trip form.
std::string ToShortestText(double value);

// Analysis-box text as terminal lines: every CR LF becomes one LF and a LF
// ends the last line. Trailing spaces and tabs of a line are kept.
std::string ToTerminalLines(std::string_view boxText);

} // namespace dravontile
