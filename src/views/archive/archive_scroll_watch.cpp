#include "views/archive/archive_scroll_watch.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <optional>

namespace wendle {

ScrollWatchView::ScrollWatchView(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool ScrollWatchView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        attach();
        break;
    case QEvent::Move:
        report();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ScrollWatchView::detach() {
    for (const QPointer<QWidget>& widget : std::as_const(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
    if (m_area)
        m_area->verticalScrollBar()->disconnect(this);
    m_area.clear();
}

void ScrollWatchView::attach() {
    detach();
    // Every widget between this one and the visible region moves it when it moves.
    QList<QWidget*> chain;
    QAbstractScrollArea* area = nullptr;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* candidate = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
            candidate && candidate->viewport() == w) {
            area = candidate;
            chain.append(w);
            break;
        }
        chain.append(w);
    }
    if (!area || !window())
        return;
    m_area = area;
    for (QWidget* w : std::as_const(chain)) {
        w->installEventFilter(this);
        m_watched.append(w);
    }
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollWatchView::report);
    QTimer::singleShot(0, this, &ScrollWatchView::report);
}

bool ScrollWatchView::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        report();
    return false;
}

std::optional<qreal> ScrollWatchView::distance() const {
    if (!m_area || !window())
        return std::nullopt;
    return mapTo(m_area->viewport(), QPoint(0, 0)).y();
}

void ScrollWatchView::report() {
    const std::optional<qreal> d = distance();
    if (d && onScroll)
        onScroll(*d);
}

} // namespace wendle
