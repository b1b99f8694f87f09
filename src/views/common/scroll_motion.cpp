#include "views/common/scroll_motion.h"

#include "views/common/spring.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVariantAnimation>

#include <cmath>

namespace wendle {

int revealedValue(int value, int viewHeight, int top, int bottom, bool keepEnd) {
    const int height = bottom - top;
    if (height > viewHeight)
        return keepEnd ? bottom - viewHeight : top;
    if (top < value)
        return top;
    if (bottom > value + viewHeight)
        return bottom - viewHeight;
    return value;
}

ScrollMotion::ScrollMotion(QScrollBar* bar, QObject* parent)
    : QObject(parent)
    , m_bar(bar)
    , m_animation(new QVariantAnimation(this)) {
    const spring::Spring motion = spring::list();
    m_animation->setEasingCurve(motion.curve);
    m_animation->setDuration(motion.durationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        set(int(std::lround(m_from + (m_to - m_from) * progress.toReal())));
    });
    connect(m_bar, &QScrollBar::valueChanged, this, [this] {
        if (!m_setting)
            stop();
    });
}

void ScrollMotion::moveTo(int value, bool animated) {
    const int target = qBound(m_bar->minimum(), value, m_bar->maximum());
    if (running() && target == m_to)
        return;
    m_animation->stop();
    m_from = m_bar->value();
    m_to = target;
    if (!animated || m_from == m_to) {
        set(m_to);
        return;
    }
    m_animation->start();
}

void ScrollMotion::follow(int value) {
    const int moved = value - m_bar->value();
    m_from += moved;
    m_to += moved;
    set(value);
}

void ScrollMotion::stop() {
    m_animation->stop();
}

bool ScrollMotion::running() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

int ScrollMotion::target() const {
    return running() ? m_to : m_bar->value();
}

void ScrollMotion::set(int value) {
    const QScopedValueRollback guard(m_setting, true);
    m_bar->setValue(value);
}

} // namespace wendle
