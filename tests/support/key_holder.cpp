// Another X client for the tests: it grabs one key chord on the root window, as a desktop that
// binds Ctrl+Alt+T to its terminal does, and shows a small window of its own. Each line on
// stdin is a command: "focus" gives its window the keyboard focus. It answers each with a line
// on stdout ("ready" first), and ends when stdin closes.
//
//     test_key_holder KEYSYM MODIFIERS     e.g. test_key_holder t 12  (Control | Mod1)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

bool grab(xcb_connection_t* c, xcb_window_t root, xcb_keysym_t keysym, uint16_t modifiers) {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    bool held = codes && *codes != XCB_NO_SYMBOL;
    for (xcb_keycode_t* k = codes; held && *k != XCB_NO_SYMBOL; ++k) {
        xcb_generic_error_t* error =
            xcb_request_check(c, xcb_grab_key_checked(c, 1, root, modifiers, *k,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        held = !error;
        std::free(error);
    }
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return held;
}

xcb_window_t showWindow(xcb_connection_t* c, const xcb_screen_t* screen) {
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 700, 100, 200, 120, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    const char title[] = "Another application";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    xcb_map_window(c, window);
    xcb_flush(c);
    return window;
}

// "t", or a number such as 0xffc2.
xcb_keysym_t keysymFrom(const char* text) {
    if (text[0] != '\0' && text[1] == '\0')
        return static_cast<unsigned char>(text[0]);
    return xcb_keysym_t(std::strtoul(text, nullptr, 0));
}

void answer(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KEYSYM MODIFIERS\n", argv[0]);
        return 2;
    }
    const xcb_keysym_t keysym = keysymFrom(argv[1]);
    const auto modifiers = uint16_t(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "test_key_holder: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!grab(c, screen->root, keysym, modifiers)) {
        std::fprintf(stderr, "test_key_holder: the key is held already\n");
        return 1;
    }
    const xcb_window_t window = showWindow(c, screen);
    answer("ready");

    char buffer[256];
    std::string line;
    while (true) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, size_t(n));
        for (std::size_t end; (end = line.find('\n')) != std::string::npos;
             line.erase(0, end + 1)) {
            if (line.compare(0, end, "focus") == 0) {
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
                xcb_get_input_focus_reply_t* reply =
                    xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
                answer(reply && reply->focus == window ? "focused" : "not focused");
                std::free(reply);
            } else {
                answer("unknown");
            }
        }
    }
    xcb_disconnect(c);
    return 0;
}
