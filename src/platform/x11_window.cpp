#include "platform/x11_window.h"

#include "platform/x11_connection.h"

#include <QColor>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace wendle::x11 {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The window that a WINDOW property of window names, if it holds one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* c, xcb_window_t window,
                                           xcb_atom_t property) {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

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

bool windowManagerRunning() {
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, true, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false; // no client ever named the atom
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::optional<xcb_window_t> check = windowProperty(c, root, atom->atom);
    // A window manager that quit leaves the root's property naming a window that is gone.
    return check && windowProperty(c, *check, atom->atom) == check;
}

} // namespace wendle::x11
