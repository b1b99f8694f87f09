#pragma once

#include "platform/global_hot_key.h"
#include "platform/x11_keys.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <functional>

struct xcb_connection_t;

namespace wendle {

// A passive grab of one key chord on the X11 root window, seen through a native event filter.
class X11KeyGrab final : public GlobalHotKey::Backend, public QAbstractNativeEventFilter {
public:
    X11KeyGrab(xcb_connection_t* connection, std::function<void()> onPress);
    ~X11KeyGrab() override;

    bool grab(QKeyCombination key) override;
    void release() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool grabChord();
    uint16_t numLockMask() const;

    xcb_connection_t* m_connection;
    uint32_t m_root = 0;
    std::function<void()> m_onPress;
    std::optional<x11::KeyChord> m_chord;
    QList<uint8_t> m_keycodes;
    uint16_t m_numLock = 0;
};

} // namespace wendle
