#include "platform/x11_key_grab.h"

#include <QCoreApplication>

#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace wendle {

namespace {
constexpr uint32_t numLockKeysym = 0xff7f;
constexpr uint16_t chordModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

QList<uint8_t> keycodesFor(xcb_connection_t* c, uint32_t keysym) {
    QList<uint8_t> codes;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return codes;
    if (xcb_keycode_t* found = xcb_key_symbols_get_keycode(symbols, keysym)) {
        for (xcb_keycode_t* k = found; *k != XCB_NO_SYMBOL; ++k) {
            if (!codes.contains(*k))
                codes.append(*k);
        }
        std::free(found);
    }
    xcb_key_symbols_free(symbols);
    return codes;
}
} // namespace

X11KeyGrab::X11KeyGrab(xcb_connection_t* connection, bool onlyX11Clients)
    : m_connection(connection)
    , m_onlyX11Clients(onlyX11Clients) {
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrab::~X11KeyGrab() {
    release();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

uint16_t X11KeyGrab::numLockMask() const {
    const QList<uint8_t> numLock = keycodesFor(m_connection, numLockKeysym);
    xcb_get_modifier_mapping_reply_t* map = xcb_get_modifier_mapping_reply(
        m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    if (!map)
        return 0;
    uint16_t mask = 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map);
    const int perModifier = map->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (numLock.contains(codes[modifier * perModifier + i])) {
                mask = uint16_t(1u << modifier);
                break;
            }
        }
    }
    std::free(map);
    return mask;
}

void X11KeyGrab::grab(QKeyCombination key) {
    release();
    m_chord = x11::keyChordFor(key);
    const GlobalHotKey::Status status = m_chord ? grabChord() : GlobalHotKey::Status::unusable;
    report({status, {}, status == GlobalHotKey::Status::held && m_onlyX11Clients});
}

GlobalHotKey::Status X11KeyGrab::grabChord() {
    m_keycodes = keycodesFor(m_connection, m_chord->keysym);
    m_numLock = numLockMask();
    const QList<uint16_t> locks{0, XCB_MOD_MASK_LOCK, m_numLock,
                                uint16_t(XCB_MOD_MASK_LOCK | m_numLock)};
    auto status =
        m_keycodes.isEmpty() ? GlobalHotKey::Status::unusable : GlobalHotKey::Status::held;
    for (uint8_t code : std::as_const(m_keycodes)) {
        for (uint16_t lock : locks) {
            xcb_void_cookie_t cookie =
                xcb_grab_key_checked(m_connection, 1, m_root, m_chord->modifiers | lock, code,
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
                if (error->error_code == XCB_ACCESS)
                    status = GlobalHotKey::Status::taken;
                else if (status == GlobalHotKey::Status::held)
                    status = GlobalHotKey::Status::unusable;
                std::free(error);
            }
        }
    }
    if (status != GlobalHotKey::Status::held)
        ungrabChord();
    return status;
}

void X11KeyGrab::release() {
    if (!m_chord)
        return;
    ungrabChord();
    m_chord.reset();
}

// Also after a refused grab: the variants that did succeed must not stay held.
void X11KeyGrab::ungrabChord() {
    for (uint8_t code : std::as_const(m_keycodes)) {
        for (uint16_t lock : {uint16_t(0), uint16_t(XCB_MOD_MASK_LOCK), m_numLock,
                              uint16_t(XCB_MOD_MASK_LOCK | m_numLock)})
            xcb_ungrab_key(m_connection, code, m_root, m_chord->modifiers | lock);
    }
    xcb_flush(m_connection);
    m_keycodes.clear();
}

bool X11KeyGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!m_chord || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS) {
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (key->event == m_root && m_keycodes.contains(key->detail) &&
            (key->state & chordModifiers) == m_chord->modifiers)
            press();
    } else if (type == XCB_MAPPING_NOTIFY) {
        // A new keyboard layout may move the key, or give it to nobody.
        const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
        if (mapping->request != XCB_MAPPING_POINTER) {
            ungrabChord();
            const GlobalHotKey::Status status = grabChord();
            report({status, {}, status == GlobalHotKey::Status::held && m_onlyX11Clients});
        }
    }
    // Never swallowed, so that the toolkit still records the key's time for window activation.
    return false;
}

} // namespace wendle
