#include "platform/x11_window.h"

#include "platform/x11_connection.h"

#include <QColor>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace wendle::x11 {

void showOnAllDesktops(QWindow* window) {
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    static const char name[] = "_NET_WM_DESKTOP";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    std::free(atom);
}

void setBackground(QWindow* window, const QColor& colour) {
    xcb_connection_t* c = connection();
    if (!c || !window || window->format().hasAlpha())
        return;
    const QRgb rgb = colour.rgb();
    const uint32_t pixel = uint32_t(qRed(rgb)) << 16 | uint32_t(qGreen(rgb)) << 8 | qBlue(rgb);
    xcb_change_window_attributes(c, xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
}

} // namespace wendle::x11
