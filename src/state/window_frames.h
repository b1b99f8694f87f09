#pragma once

#include <QByteArray>
#include <QRect>

namespace wendle::frames {

// Window frame arithmetic in screen coordinates (y grows downwards). The top edge of the window
// stays where it is in every resize.

inline constexpr int compactHeight = 34;
inline constexpr int minimumExpandedHeight = 200;

// The frame collapsed to the header strip.
QRect collapsed(const QRect& frame);

// The frame grown back to expandedHeight, or to the minimum when that fell to it or below.
QRect expanded(const QRect& frame, int expandedHeight);

// The frame at a new size.
QRect resized(const QRect& frame, const QSize& size);

// Whether a saved geometry holds its frame and normal rectangles whole. Qt restores one that
// is cut off as empty rectangles, so a damaged preference would shrink the window.
bool isWholeSavedGeometry(const QByteArray& saved);

// Fits frame into visible: no larger than it, the left edge winning over the right one and
// the top edge over the bottom one. An empty visible area leaves frame as it is.
QRect constrainedTo(const QRect& frame, const QRect& visible);

} // namespace wendle::frames
