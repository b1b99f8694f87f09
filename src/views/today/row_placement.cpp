#include "views/today/row_placement.h"

#include "views/common/spring.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>
#include <utility>

namespace wendle {

namespace {

QEasingCurve easeIn() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return curve;
}

} // namespace

RowPlacement::RowPlacement(QWidget* row)
    : QObject(row)
    , m_row(row) {}

void RowPlacement::place(const QRect& frame, bool animated) {
    const bool first = !std::exchange(m_placed, true);
    const bool moved = frame.y() != m_target.y();
    m_target = frame;
    if (first || !animated) {
        if (m_move)
            m_move->stop();
        m_y = frame.y();
        m_shift = 0;
    } else if (moved) {
        if (!m_move) {
            m_move = new QVariantAnimation(this);
            const spring::Spring motion = spring::list();
            m_move->setEasingCurve(motion.curve);
            m_move->setDuration(motion.durationMs);
            connect(m_move, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
                m_y = value.toReal();
                apply();
            });
            connect(m_move, &QVariantAnimation::finished, this, &RowPlacement::settled);
        }
        // From wherever the row is now, also in the middle of an earlier move.
        m_move->stop();
        m_move->setStartValue(m_y + m_shift);
        m_shift = 0;
        m_move->setEndValue(qreal(frame.y()));
        m_move->start();
    }
    apply();
}

void RowPlacement::shift(int dy) {
    m_target.translate(0, dy);
    m_shift += dy;
    apply();
}

bool RowPlacement::moving() const {
    return m_move && m_move->state() == QAbstractAnimation::Running;
}

QRect RowPlacement::current() const {
    return QRect(m_target.x(), int(std::lround(m_y)) + m_shift, m_target.width(),
                 m_target.height());
}

void RowPlacement::setLeaving(bool leaving, bool animated) {
    if (leaving == m_leaving)
        return;
    m_leaving = leaving;
    const qreal target = leaving ? 1.0 : 0.0;
    if (!animated) {
        if (m_leaveAnimation)
            m_leaveAnimation->stop();
        setLeaveProgress(target);
        return;
    }
    if (!m_leaveAnimation) {
        m_leaveAnimation = new QVariantAnimation(this);
        m_leaveAnimation->setDuration(leaveMs);
        m_leaveAnimation->setEasingCurve(easeIn());
        connect(m_leaveAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setLeaveProgress(value.toReal()); });
    }
    m_leaveAnimation->stop();
    m_leaveAnimation->setStartValue(m_leave);
    m_leaveAnimation->setEndValue(target);
    m_leaveAnimation->start();
}

void RowPlacement::setLeaveProgress(qreal progress) {
    m_leave = progress;
    // The fade needs an effect, which costs a pass of its own: only while the row leaves.
    if (progress > 0 && !m_fade) {
        m_fade = new QGraphicsOpacityEffect(m_row);
        m_row->setGraphicsEffect(m_fade);
    }
    if (m_fade)
        m_fade->setOpacity(1 - progress);
    if (progress <= 0 && m_fade) {
        m_row->setGraphicsEffect(nullptr); // deletes the effect
        m_fade = nullptr;
    }
    apply();
}

void RowPlacement::apply() {
    const int direction = m_row->layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int slide = int(std::lround(m_leave * leaveDistance)) * direction;
    m_row->setGeometry(m_target.x() + slide, int(std::lround(m_y)) + m_shift, m_target.width(),
                       m_target.height());
}

} // namespace wendle
