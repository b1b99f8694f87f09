#include "app/beside_placement.h"

#include <algorithm>
#include <optional>

namespace wendle {

QPoint besidePosition(const QRect& anchor, const QSize& frame, const QRect& area, int gap,
                      Qt::LayoutDirection direction) {
    const int right = anchor.right() + 1 + gap;
    const int left = anchor.left() - gap - frame.width();
    const bool rightToLeft = direction == Qt::RightToLeft;
    const auto fits = [&](int x) {
        return x >= area.left() && x + frame.width() <= area.right() + 1;
    };
    std::optional<int> x;
    for (const int side : {rightToLeft ? left : right, rightToLeft ? right : left}) {
        if (!x && fits(side))
            x = side;
    }
    if (!x || !anchor.isValid() || frame.height() > area.height()) {
        QRect centred(QPoint(), frame);
        centred.moveCenter(area.center());
        return centred.topLeft();
    }
    const int y = std::clamp(anchor.top(), area.top(), area.bottom() + 1 - frame.height());
    return {*x, y};
}

} // namespace wendle
