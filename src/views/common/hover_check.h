#pragma once

class QWidget;

namespace wendle::hover {

// Qt leaves the widgets the pointer was over when a popup opened believing the pointer is still
// there: once the popup closes they hear no leave until the pointer comes back and goes again,
// and keep their hover look meanwhile. From the first call on, every time the application's
// last popup closes, each widget Qt takes to be under the pointer that the pointer is not over
// is told that the pointer has left. Calling it again does nothing more.
void followPointerAfterPopups();

// Whether the pointer is over the widget now: the widget shows at the pointer's position and
// no other window of the application covers it there.
bool pointerOver(const QWidget* widget);

} // namespace wendle::hover
