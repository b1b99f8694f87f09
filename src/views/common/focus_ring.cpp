#include "views/common/focus_ring.h"

#include "views/common/text_field.h"
#include "views/common/view_colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr qreal ringWidth = 2;
constexpr qreal cornerRadius = 5;

bool byKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

FocusRing::FocusRing(QWidget* window)
    : QWidget(window) {
    setObjectName(u"focusRing"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == QApplication::focusWidget()) {
            m_keyboard = byKeyboard(static_cast<QFocusEvent*>(event)->reason());
            follow(QApplication::focusWidget());
        }
        break;
    case QEvent::FocusOut:
        if (watched == m_target && !QApplication::focusWidget())
            follow(nullptr);
        break;
    case QEvent::MouseButtonPress:
        if (m_keyboard) {
            m_keyboard = false;
            follow(m_target);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The part, or what holds it, has moved: so has the part's visible rectangle.
        if (isVisible() && watched->isWidgetType() &&
            (watched == m_target || static_cast<QWidget*>(watched)->isAncestorOf(m_target)))
            place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow(QWidget* focused) {
    m_target = focused;
    const bool shown = m_keyboard && focused && focused->window() == window() &&
                       focused != window() && !isTextField(focused);
    if (!shown) {
        hide();
        return;
    }
    place();
}

void FocusRing::place() {
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    // The part of the target that is on view, as the scroll areas around it show it.
    const QRect visible = m_target->visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        hide();
        return;
    }
    const QRect inWindow(m_target->mapTo(window(), visible.topLeft()), visible.size());
    // A part as wide as the window, the list, gets its ring just inside the window's edges.
    setGeometry(inWindow.adjusted(-margin - 1, -margin - 1, margin + 1, margin + 1)
                    .intersected(window()->rect()));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toneColour(this, Tone::accent), ringWidth));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A round control gets a round ring.
    if (qobject_cast<const QAbstractButton*>(m_target.data()) &&
        m_target->width() == m_target->height())
        p.drawEllipse(ring);
    else
        p.drawRoundedRect(ring, cornerRadius, cornerRadius);
}

} // namespace wendle
