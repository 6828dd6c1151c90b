#pragma once

#include <span>
#include <string_view>

namespace dravontile {

// One entry of a string table: a number and its text. A command's prompt
// string has up to two fields separated by "\n": the status-bar prompt, then
// the tooltip.
struct StringResource {
    unsigned id;
    std::string_view text;
};

// The text of string `id` in `table`, or an empty view when the table has no
// such string.
constexpr std::string_view FindStringResource(std::span<const StringResource> table, unsigned id) {
    for (const StringResource& entry : table) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

// Field `index` (0-based) of a "\n"-separated string; empty when the string
// has fewer fields.
constexpr std::string_view StringResourceField(std::string_view text, unsigned index) {
    for (;;) {
        const std::size_t end = text.find('\n');
        if (index == 0) {
            return end == std::string_view::npos ? text : text.substr(0, end);
        }
        if (end == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(end + 1);
        --index;
    }
}

} // namespace dravontile
