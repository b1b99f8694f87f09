#include "views/today/check_dot.h"

#include "language/i18n.h"
#include "views/common/spring.h"
#include "views/common/symbols.h"
#include "views/common/view_colours.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr qreal ringWidth = 1.25;
constexpr int tickSize = 8;
} // namespace

CheckDot::CheckDot(QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(u"checkDot"_s);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
    setAccessibleName(I18n::t(u"Tick"_s));
}

QSize CheckDot::sizeHint() const {
    return {square + 2 * reach, square + 2 * reach};
}

void CheckDot::setDone(bool done, bool animated) {
    if (done == m_done)
        return;
    m_done = done;
    setAccessibleName(I18n::t(done ? u"Untick"_s : u"Tick"_s));
    const qreal target = done ? 1.0 : 0.0;
    if (m_animation)
        m_animation->stop();
    if (!animated) {
        setProgress(target);
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setProgress(value.toReal()); });
    }
    const spring::Spring motion = spring::dot();
    m_animation->setEasingCurve(motion.curve);
    m_animation->setDuration(motion.durationMs);
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(target);
    m_animation->start();
}

void CheckDot::setProgress(qreal progress) {
    m_progress = progress;
    update();
}

void CheckDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(reach, reach, square, square);
    const qreal shown = qBound<qreal>(0, m_progress, 1);

    const qreal ringOpacity = 0.4 * (1 - shown);
    if (ringOpacity > 0) {
        p.setPen(QPen(toneColour(this, Tone::label, ringOpacity), ringWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));
    }

    const qreal scale = qMax<qreal>(0.001, m_progress);
    if (m_progress > 0.001) {
        const qreal side = square * scale;
        p.setPen(Qt::NoPen);
        p.setBrush(toneColour(this, Tone::label, 0.85));
        p.drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
    }

    if (shown > 0) {
        p.setOpacity(shown);
        const QRectF tick(box.center().x() - tickSize / 2.0, box.center().y() - tickSize / 2.0,
                          tickSize, tickSize);
        symbols::paint(p, u"checkmark"_s, tick, toneColour(this, Tone::paper));
    }
}

} // namespace wendle
