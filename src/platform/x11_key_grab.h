#pragma once

#include "platform/global_hot_key.h"
#include "platform/x11_keys.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <optional>

struct xcb_connection_t;

namespace wendle {

// A passive grab of one key chord on the X11 root window, seen through a native event filter.
// The grab is checked at once: another client holding any of the lock-key variants makes the
// key taken.
class X11KeyGrab final : public GlobalHotKey::Backend, public QAbstractNativeEventFilter {
public:
    // onlyX11Clients: the server is XWayland, which passes on keys only while one of its own
    // windows has the focus.
    X11KeyGrab(xcb_connection_t* connection, bool onlyX11Clients);
    ~X11KeyGrab() override;

    void grab(QKeyCombination key) override;
    void release() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    GlobalHotKey::Status grabChord();
    void ungrabChord();
    uint16_t numLockMask() const;

    xcb_connection_t* m_connection;
    uint32_t m_root = 0;
    bool m_onlyX11Clients;
    std::optional<x11::KeyChord> m_chord;
    QList<uint8_t> m_keycodes;
    uint16_t m_numLock = 0;
};

} // namespace wendle
