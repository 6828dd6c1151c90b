#pragma once

#include <QKeyCombination>

#include <cstdint>
#include <span>

namespace dravontile {

// Key codes of accelerator entries. Letters and digits are their upper-case
// character codes, so an entry for 'N' matches whatever the Shift state,
// unless Shift is among the entry's modifiers.
namespace VirtualKey {
inline constexpr std::uint16_t Back = 0x08;
inline constexpr std::uint16_t Tab = 0x09;
inline constexpr std::uint16_t Return = 0x0D;
inline constexpr std::uint16_t Escape = 0x1B;
inline constexpr std::uint16_t Space = 0x20;
inline constexpr std::uint16_t Insert = 0x2D;
inline constexpr std::uint16_t Delete = 0x2E;
inline constexpr std::uint16_t F1 = 0x70; // F1 to F24 are consecutive.
inline constexpr std::uint16_t F6 = 0x75;
inline constexpr std::uint16_t F24 = 0x87;
constexpr std::uint16_t Letter(char upperCase) {
    return static_cast<std::uint16_t>(upperCase);
}
} // namespace VirtualKey

// One entry of an accelerator table: a key with its modifiers and the
// command it sends.
struct AcceleratorResource {
    enum Modifier : unsigned { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

    std::uint16_t key = 0;
    unsigned modifiers = None;
    unsigned command = 0;
};

using AcceleratorTableResource = std::span<const AcceleratorResource>;

// The Qt key that an accelerator key code stands for, or Qt::Key_unknown for a
// code this program never uses.
inline Qt::Key AcceleratorQtKey(std::uint16_t key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        return static_cast<Qt::Key>(key); // Qt's codes for these equal the characters.
    }
    if (key >= VirtualKey::F1 && key <= VirtualKey::F24) {
        return static_cast<Qt::Key>(Qt::Key_F1 + (key - VirtualKey::F1));
    }
    switch (key) {
    case VirtualKey::Back:
        return Qt::Key_Backspace;
    case VirtualKey::Tab:
        return Qt::Key_Tab;
    case VirtualKey::Return:
        return Qt::Key_Return;
    case VirtualKey::Escape:
        return Qt::Key_Escape;
    case VirtualKey::Space:
        return Qt::Key_Space;
    case VirtualKey::Insert:
        return Qt::Key_Insert;
    case VirtualKey::Delete:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

// The key combination an accelerator entry answers to.
inline QKeyCombination AcceleratorKeyCombination(const AcceleratorResource& entry) {
    Qt::KeyboardModifiers modifiers;
    if ((entry.modifiers & AcceleratorResource::Shift) != 0) {
        modifiers |= Qt::ShiftModifier;
    }
    if ((entry.modifiers & AcceleratorResource::Ctrl) != 0) {
        modifiers |= Qt::ControlModifier;
    }
    if ((entry.modifiers & AcceleratorResource::Alt) != 0) {
        modifiers |= Qt::AltModifier;
    }
    return QKeyCombination(modifiers, AcceleratorQtKey(entry.key));
}

} // namespace dravontile
