#pragma once

#include <QGuiApplication>

struct xcb_connection_t;

namespace wendle::x11 {

// The application's X11 connection, or null when it does not run on the xcb platform (the
// offscreen platform answers the X11 interface too, without a connection).
inline xcb_connection_t* connection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace wendle::x11
