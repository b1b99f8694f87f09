#include "state/window_frames.h"

#include <QDataStream>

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

// The layout of QWidget::saveGeometry up to the rectangles it restores from.
bool isWholeSavedGeometry(const QByteArray& saved) {
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
    return stream.status() == QDataStream::Ok && magic == 0x1D9D0CB && frame.isValid() &&
           normal.isValid();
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
