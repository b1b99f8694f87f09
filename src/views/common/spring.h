#pragma once

#include <QEasingCurve>

namespace wendle::spring {

// Damped springs given by their response (the period of the undamped motion) and their
// damping fraction, as easing curves over the time they take to settle.
struct Spring {
    QEasingCurve curve;
    int durationMs;
};

// Response 0.3 s, damping 0.8: rows moving to their new places.
Spring list();
// Response 0.25 s, damping 0.6: the tick control.
Spring dot();

// The displacement of a spring released from 0 towards 1 after t seconds.
qreal value(qreal response, qreal damping, qreal seconds);

} // namespace wendle::spring
