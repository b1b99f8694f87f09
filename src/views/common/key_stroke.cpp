#include "views/common/key_stroke.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

bool isLatinLetter(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// With a non-Latin layout the letter keys carry other symbols; the bindings follow the key's
// position, as the evdev key codes of an X server give it.
int latinLetterAt(quint32 scanCode) {
    switch (scanCode) {
    case 38:
        return Qt::Key_A;
    case 54:
        return Qt::Key_C;
    case 55:
        return Qt::Key_V;
    case 52:
        return Qt::Key_Z;
    case 29:
        return Qt::Key_Y;
    default:
        return 0;
    }
}

bool isCharacterKey(int key) {
    return key > 0 && key < Qt::Key_Escape;
}

} // namespace

KeyStroke keyStroke(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                    quint32 nativeModifiers, bool x11) {
    KeyStroke stroke;
    stroke.key = key;
    if (x11 && isCharacterKey(key) && !isLatinLetter(key)) {
        if (const int letter = latinLetterAt(nativeScanCode))
            stroke.key = letter;
    }
    stroke.flags.keys = modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    stroke.flags.capsLock = x11 && (nativeModifiers & XCB_MOD_MASK_LOCK) != 0;
    return stroke;
}

KeyStroke keyStroke(const QKeyEvent& event) {
    static const bool x11 = QGuiApplication::platformName() == u"xcb"_s;
    return keyStroke(event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeModifiers(), x11);
}

} // namespace wendle
