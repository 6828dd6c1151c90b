#pragma once
// Long expected texts kept as files beside their tests
// (tests/<layer>/expected/<case>.txt), written and reviewed by hand and
// compared byte for byte. A mismatch shows a unified diff from the file
// ('-') to the text the test got ('+').

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile::test {

// The file's bytes, or nothing when it cannot be read.
inline std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of `text`, each with its '\n' when it has one (the last may not).
inline std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// One line of a diff: `mark` (' ', '-' or '+') and the line with control
// characters other than the tab written as escapes ("\f", "\r", "\x01"),
// then "\ No newline at end of file" when the line has no '\n'.
inline void AppendDiffLine(std::string& out, char mark, std::string_view line) {
    const bool ended = line.ends_with('\n');
    if (ended)
        line.remove_suffix(1);
    out += mark;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\f') {
            out += "\\f";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 && c != '\t') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += ended ? "\n" : "\n\\ No newline at end of file\n";
}

// A unified diff with three lines of context from `expected` (named
// `expectedName` in the header) to `actual`, from a longest common
// subsequence of their lines; empty when the texts are equal.
inline std::string UnifiedDiff(std::string_view expected, std::string_view actual,
                               const std::string& expectedName, const std::string& actualName) {
    if (expected == actual)
        return {};
    const std::vector<std::string_view> a = TextLines(expected);
    const std::vector<std::string_view> b = TextLines(actual);
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // common[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);

    struct Step {
        char mark;
        std::size_t i; // line of a: the one removed or kept, else the next one
        std::size_t j; // line of b: the one added or kept, else the next one
    };
    std::vector<Step> steps;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            steps.push_back({' ', i++, j++});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({'-', i++, j});
        } else {
            steps.push_back({'+', i, j++});
        }
    }

    constexpr std::size_t kContext = 3;
    std::string out = "--- " + expectedName + "\n+++ " + actualName + "\n";
    std::size_t s = 0;
    while (s < steps.size()) {
        while (s < steps.size() && steps[s].mark == ' ')
            ++s;
        if (s == steps.size())
            break;
        // A hunk: context before the first change, then changes until more
        // than twice the context of unchanged lines follows.
        const std::size_t first = s >= kContext ? s - kContext : 0;
        std::size_t last = s;
        for (std::size_t k = s; k < steps.size(); ++k) {
            if (steps[k].mark != ' ')
                last = k;
            else if (k - last > 2 * kContext)
                break;
        }
        const std::size_t end = std::min(last + 1 + kContext, steps.size());
        std::size_t fromCount = 0;
        std::size_t toCount = 0;
        for (std::size_t k = first; k < end; ++k) {
            fromCount += steps[k].mark != '+' ? 1 : 0;
            toCount += steps[k].mark != '-' ? 1 : 0;
        }
        // A side with no line in the hunk names the line before it.
        const std::size_t fromStart = steps[first].i + (fromCount > 0 ? 1 : 0);
        const std::size_t toStart = steps[first].j + (toCount > 0 ? 1 : 0);
        std::ostringstream header;
        header << "@@ -" << fromStart << ',' << fromCount << " +" << toStart << ',' << toCount
               << " @@\n";
        out += header.str();
        for (std::size_t k = first; k < end; ++k)
            AppendDiffLine(out, steps[k].mark,
                           steps[k].mark == '+' ? b[steps[k].j] : a[steps[k].i]);
        s = end;
    }
    return out;
}

// Fails the test, at the caller's line, unless `actual` is byte for byte
// the file at `path`; the failure shows the unified diff from the file to
// `actual`.
inline void ExpectSameAsFile(const std::string& path, std::string_view actual,
                             const std::source_location where = std::source_location::current()) {
    const std::optional<std::string> expected = ReadTextFile(path);
    if (!expected) {
        ADD_FAILURE_AT(where.file_name(), where.line()) << "cannot read the expected text " << path;
    } else if (*expected != actual) {
        ADD_FAILURE_AT(where.file_name(), where.line())
            << "the text differs from " << path << ":\n"
            << UnifiedDiff(*expected, actual, path, "actual");
    }
}

} // namespace dravontile::test
