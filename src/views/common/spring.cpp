#include "views/common/spring.h"

#include <cmath>
#include <numbers>

namespace wendle::spring {

namespace {

// The time after which the motion stays within 0.2 % of its end.
constexpr qreal listSettle = 0.40;
constexpr qreal dotSettle = 0.40;

qreal listCurve(qreal progress) {
    return progress >= 1.0 ? 1.0 : value(0.3, 0.8, progress * listSettle);
}

qreal dotCurve(qreal progress) {
    return progress >= 1.0 ? 1.0 : value(0.25, 0.6, progress * dotSettle);
}

Spring make(QEasingCurve::EasingFunction function, qreal settle) {
    QEasingCurve curve;
    curve.setCustomType(function);
    return {curve, int(std::lround(settle * 1000))};
}

} // namespace

qreal value(qreal response, qreal damping, qreal seconds) {
    const qreal omega = 2 * std::numbers::pi / response;
    const qreal decay = damping * omega;
    const qreal damped = omega * std::sqrt(1 - damping * damping);
    return 1 - std::exp(-decay * seconds) *
                   (std::cos(damped * seconds) + decay / damped * std::sin(damped * seconds));
}

Spring list() {
    return make(listCurve, listSettle);
}
Spring dot() {
    return make(dotCurve, dotSettle);
}

} // namespace wendle::spring
