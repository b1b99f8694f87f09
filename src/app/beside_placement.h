#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace wendle {

// Where a window with a frame of this size goes beside the anchor's frame, gap apart, within
// the screen's available area: on the anchor's trailing side where it fits, else on its
// leading side, else centred on the area, as it is without an anchor. Beside the anchor it
// stands level with the anchor's top, moved up as far as it must to stay on the screen.
QPoint besidePosition(const QRect& anchor, const QSize& frame, const QRect& area, int gap,
                      Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace wendle
