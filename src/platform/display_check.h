#pragma once

#include <QString>

#include <memory>

struct xcb_connection_t;

namespace wendle {

// Where Qt will look for a display, as the process environment and Qt's own arguments say.
struct DisplayEnvironment {
    QString platform;            // -platform, else QT_QPA_PLATFORM; empty: Qt's default
    QString x11Display;          // -display, else DISPLAY
    QString waylandDisplay;      // WAYLAND_DISPLAY: a socket name in runtimeDir, or a path
    QString runtimeDir;          // XDG_RUNTIME_DIR
    bool waylandSession = false; // XDG_SESSION_TYPE is "wayland"

    static DisplayEnvironment current(const QString& platformArgument,
                                      const QString& displayArgument);
};

// Whether a window can be opened, asked before the application object exists: Qt aborts the
// whole process when its platform finds no display, with a message about reinstalling.
struct DisplayCheck {
    enum class Outcome { usable, noneSet, unreachable };
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    Outcome outcome = Outcome::usable;
    QString display; // for unreachable: the display that did not answer
    // The X11 connection that answered, to be let go once Qt has its own: an X server whose
    // last client leaves resets itself, and refuses connections while it does.
    std::unique_ptr<xcb_connection_t, Disconnect> x11;
};

// Connects to the X server or Wayland compositor Qt would use. A platform that needs no
// display (offscreen, vnc, ...) is usable as it is.
DisplayCheck checkDisplay(const DisplayEnvironment& environment);

} // namespace wendle
