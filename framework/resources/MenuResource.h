#pragma once

#include <span>
#include <string_view>

namespace dravontile {

// One entry of a menu template: a command item, a separator, or a popup that
// opens a submenu. Texts mark the access letter with "&" and carry the
// shortcut text shown right-aligned after a "\t".
struct MenuResource {
    enum class Kind { Item, Separator, Popup };

    Kind kind = Kind::Item;
    std::string_view text;
    unsigned command = 0;                   // Item only.
    bool grayed = false;                    // Item only: shown disabled whatever the handlers say.
    std::span<const MenuResource> children; // Popup only.

    static constexpr MenuResource Item(std::string_view itemText, unsigned itemCommand) {
        return {Kind::Item, itemText, itemCommand, false, {}};
    }
    static constexpr MenuResource GrayedItem(std::string_view itemText, unsigned itemCommand) {
        return {Kind::Item, itemText, itemCommand, true, {}};
    }
    static constexpr MenuResource Separator() { return {Kind::Separator, {}, 0, false, {}}; }
    static constexpr MenuResource Popup(std::string_view popupText,
                                        std::span<const MenuResource> items) {
        return {Kind::Popup, popupText, 0, false, items};
    }
};

// A menu bar: its popups, left to right.
using MenuBarResource = std::span<const MenuResource>;

} // namespace dravontile
