#pragma once

#include <QKeyCombination>

#include <cstdint>
#include <optional>

namespace wendle::x11 {

struct KeyChord {
    uint32_t keysym = 0;
    uint16_t modifiers = 0; // core modifier mask: Shift, Control, Mod1 (Alt), Mod4 (Super)

    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// The X11 key symbol and modifier mask of a Qt key combination; none for keys without one.
std::optional<KeyChord> keyChordFor(QKeyCombination combination);

} // namespace wendle::x11
