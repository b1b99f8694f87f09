#pragma once

class QColor;
class QWindow;

namespace wendle::x11 {

// Asks the window manager to show the window on every virtual desktop. Call before the window
// is first shown; does nothing off X11.
void showOnAllDesktops(QWindow* window);

// The colour the X server fills the window with before the application has drawn it (when it
// first comes on screen, or grows), so no stale pixels show. Does nothing off X11.
void setBackground(QWindow* window, const QColor& colour);

// Whether a window manager runs, one that frames windows with their title bar and close button:
// one that follows the EWMH announces itself with a window named on the root window, which
// names itself too. Off X11 (Wayland) the compositor or Qt frames every window: true.
bool windowManagerRunning();

} // namespace wendle::x11
