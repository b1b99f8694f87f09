#include "app/window_frames.h"

#include <algorithm>

namespace wendle::frames {

QRect collapsed(const QRect& frame) {
    return {frame.x(), frame.y(), frame.width(), compactHeight};
}

QRect expanded(const QRect& frame, int expandedHeight) {
    const int height =
        expandedHeight <= minimumExpandedHeight ? minimumExpandedHeight : expandedHeight;
    return {frame.x(), frame.y(), frame.width(), height};
}

QRect resized(const QRect& frame, const QSize& size) {
    return {frame.topLeft(), size};
}

QRect constrainedTo(const QRect& frame, const QRect& visible) {
    if (visible.isEmpty())
        return frame;
    const int w = std::min(frame.width(), visible.width());
    const int h = std::min(frame.height(), visible.height());
    int x = frame.x();
    int y = frame.y();
    const int right = visible.x() + visible.width();
    const int bottom = visible.y() + visible.height();
    if (x + w > right)
        x = right - w;
    if (x < visible.x())
        x = visible.x();
    if (y + h > bottom)
        y = bottom - h;
    if (y < visible.y())
        y = visible.y();
    return {x, y, w, h};
}

} // namespace wendle::frames
