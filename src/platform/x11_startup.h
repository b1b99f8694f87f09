#pragma once

#include <QByteArray>

class QWindow;

namespace wendle::x11 {

// Hands a launch's startup id to the window manager before a window is raised for it, so that
// focus-stealing prevention treats the raise as that launch, and ends the launch's busy cursor.
// Does nothing off X11 or with an empty id.
void completeLaunch(QWindow* window, const QByteArray& startupId);

} // namespace wendle::x11
