#pragma once

#include <Qt>

class QKeyEvent;

namespace wendle {

// The modifiers held with a key, without the keypad and group-switch flags. Caps Lock counts:
// a key pressed with the lock on is never pressed alone, with Shift alone or with Ctrl alone.
struct ModifierSet {
    Qt::KeyboardModifiers keys;
    bool capsLock = false;

    bool isEmpty() const { return keys == Qt::NoModifier && !capsLock; }
    // Exactly this one modifier.
    bool is(Qt::KeyboardModifier only) const { return keys == only && !capsLock; }
};

// A key press as the key handling reads it: which key, and with which modifiers.
struct KeyStroke {
    int key = 0; // a Qt::Key; letters are the Latin letter of the physical key
    ModifierSet flags;
};

// Reads a key event; nativeModifiers are the X11 core state when x11 is set, whose Lock bit is
// Caps Lock (Qt leaves it out of its modifiers).
KeyStroke keyStroke(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                    quint32 nativeModifiers, bool x11);
KeyStroke keyStroke(const QKeyEvent& event);

} // namespace wendle
