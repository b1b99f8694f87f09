#pragma once

class QWindow;

namespace wendle::x11 {

// Asks the window manager to show the window on every virtual desktop. Call before the window
// is first shown; does nothing off X11.
void showOnAllDesktops(QWindow* window);

} // namespace wendle::x11
