#include "views/common/overlay_scroller.h"

#include "views/common/view_colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int minimumHandle = 24;
constexpr int inset = 2;
} // namespace

OverlayScroller::OverlayScroller(QScrollBar* bar, QWidget* parent)
    : QWidget(parent)
    , m_bar(bar) {
    setObjectName(u"listScroller"_s);
    setCursor(Qt::ArrowCursor);
    connect(bar, &QScrollBar::rangeChanged, this, &OverlayScroller::barChanged);
    connect(bar, &QScrollBar::valueChanged, this, &OverlayScroller::barChanged);
    barChanged();
}

void OverlayScroller::follow(const QRect& area) {
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int x = mirrored ? area.left() : area.right() + 1 - thickness - inset;
    setGeometry(x, area.top() + inset, thickness, qMax(0, area.height() - 2 * inset));
    raise();
}

void OverlayScroller::barChanged() {
    setVisible(m_bar->maximum() > m_bar->minimum());
    update();
}

QRect OverlayScroller::handleRect() const {
    const int range = m_bar->maximum() - m_bar->minimum();
    if (range <= 0 || height() <= 0)
        return {};
    const int length = qMax(
        minimumHandle, int(qint64(height()) * m_bar->pageStep() / (range + m_bar->pageStep())));
    const int travel = qMax(0, height() - length);
    const int top = int(qint64(travel) * (m_bar->value() - m_bar->minimum()) / range);
    return QRect(0, top, width(), qMin(length, height()));
}

int OverlayScroller::valueAt(int handleTop) const {
    const int range = m_bar->maximum() - m_bar->minimum();
    const int travel = qMax(1, height() - handleRect().height());
    return m_bar->minimum() +
           int(std::lround(qreal(qBound(0, handleTop, travel)) * range / travel));
}

void OverlayScroller::paintEvent(QPaintEvent*) {
    const QRect handle = handleRect();
    if (handle.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal width = m_hovered || m_dragging ? thickness : thickness - 2;
    const QRectF shape(thickness - width, handle.top(), width, handle.height());
    QPainterPath path;
    path.addRoundedRect(shape, width / 2, width / 2);
    p.fillPath(path, toneColour(this, Tone::label, m_hovered || m_dragging ? 0.38 : 0.22));
}

void OverlayScroller::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    const QRect handle = handleRect();
    const int y = int(event->position().y());
    if (!handle.contains(0, y)) {
        // Off the handle: the page towards the pointer.
        m_bar->triggerAction(y < handle.top() ? QAbstractSlider::SliderPageStepSub
                                              : QAbstractSlider::SliderPageStepAdd);
        return;
    }
    m_dragging = true;
    m_grabOffset = y - handle.top();
    update();
}

void OverlayScroller::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        m_bar->setValue(valueAt(int(event->position().y()) - m_grabOffset));
}

void OverlayScroller::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
    update();
}

void OverlayScroller::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void OverlayScroller::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

} // namespace wendle
