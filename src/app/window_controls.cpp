#include "app/window_controls.h"

#include "language/i18n.h"
#include "views/common/view_colours.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace wendle {

WindowControlButton::WindowControlButton(Kind kind, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind) {
    setFixedSize(diameter, diameter);
    // Reached with Tab and F6, never taken by a click.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void WindowControlButton::setGlyphShown(bool shown) {
    if (m_glyphShown == shown)
        return;
    m_glyphShown = shown;
    update();
}

void WindowControlButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = toneColour(this, Tone::label);
    fill.setAlphaF(isDown() ? 0.32f : m_glyphShown ? 0.22f : 0.14f);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(disc);
    if (!m_glyphShown && !hasFocus())
        return;
    QColor ink = toneColour(this, Tone::label);
    ink.setAlphaF(0.75f);
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    const qreal r = diameter * 0.2;
    if (m_kind == Kind::close) {
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    } else {
        p.drawLine(c + QPointF(-r - 0.5, 0), c + QPointF(r + 0.5, 0));
    }
}

WindowControls::WindowControls(QWidget* window)
    : QWidget(window) {
    setObjectName(u"windowControls"_s);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(leadingInset, topInset, 0, 0);
    m_layout->setSpacing(spacing);
    // The group is always as large as its controls, also when one is added or shown later.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_close = new WindowControlButton(WindowControlButton::Kind::close, this);
    m_close->setObjectName(u"closeButton"_s);
    m_minimise = new WindowControlButton(WindowControlButton::Kind::minimise, this);
    m_minimise->setObjectName(u"minimiseButton"_s);
    retranslate();
    m_layout->addWidget(m_close);
    m_layout->addWidget(m_minimise);
    connect(m_close, &QAbstractButton::clicked, window, &QWidget::close);
    connect(m_minimise, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    setAttribute(Qt::WA_Hover);
}

void WindowControls::retranslate() {
    m_close->setAccessibleName(I18n::t(u"Close"_s));
    m_minimise->setAccessibleName(I18n::t(u"Minimise"_s));
}

void WindowControls::addControl(QWidget* control) {
    m_layout->addWidget(control);
    control->show();
}

bool WindowControls::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        const bool inside = event->type() == QEvent::HoverEnter;
        m_close->setGlyphShown(inside);
        m_minimise->setGlyphShown(inside);
    }
    return QWidget::event(event);
}

} // namespace wendle
