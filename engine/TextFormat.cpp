/*
 * Writes numbers and box text in the forms that the chart and its table show, independent of the
 * locale.
 */
#include "engine/TextFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dravontile {

std::string ToShortestText(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // A failed conversion gives an empty string.
    return std::string(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

std::string ToHundredthsText(double value) {
    std::array<char, 32> buffer{};
    // Fixed notation of a finite score: at most 3 digits before the point.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, 2);
    // A value too long for the buffer in fixed notation falls back to the shortest form.
    if (ec != std::errc{})
        return ToShortestText(value);
    std::string text(buffer.data(), end);
    // "2.50" becomes "2.5" and "100.00" becomes "100": the point stops the loop before it reaches
    // the zeros of the whole part.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text == "-0")
        text = "0"; // a negative residue smaller than a hundredth
    return text;
}

std::string ToTerminalLines(std::string_view boxText) {
    constexpr std::string_view kLineBreak = "\r\n";
    std::string lines;
    for (std::size_t pos; (pos = boxText.find(kLineBreak)) != std::string_view::npos;) {
        lines += boxText.substr(0, pos);
        lines += '\n';
        boxText.remove_prefix(pos + kLineBreak.size());
    }
    // The rest after the last break also gets a line feed, so "a" CR LF "b" gives two complete
    // lines.
    lines += boxText;
    lines += '\n';
    return lines;
}

} // namespace dravontile
