#include "views/common/hover_check.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace wendle::hover {

namespace {

int depth(const QWidget* widget) {
    int d = 0;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        ++d;
    return d;
}

// Tells the widgets the pointer left while a popup was open that it has, innermost first, as Qt
// itself does. Widgets that take hover events hear that too: Qt may have cleared their
// under-the-mouse mark without the hover leave.
void sendMissedLeaves() {
    if (QApplication::activePopupWidget())
        return; // a submenu closed; its menu is still open
    QList<QWidget*> left;
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool tracked =
            widget->testAttribute(Qt::WA_UnderMouse) || widget->testAttribute(Qt::WA_Hover);
        if (tracked && widget->isVisible() && widget->windowType() != Qt::Popup &&
            !pointerOver(widget))
            left.append(widget);
    }
    std::sort(left.begin(), left.end(),
              [](const QWidget* a, const QWidget* b) { return depth(a) > depth(b); });
    QList<QPointer<QWidget>> guarded(left.cbegin(), left.cend());
    for (const QPointer<QWidget>& widget : std::as_const(guarded)) {
        if (!widget)
            continue; // a leave before it took it away
        if (widget->testAttribute(Qt::WA_UnderMouse)) {
            widget->setAttribute(Qt::WA_UnderMouse, false);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(widget, &leave);
        }
        if (widget && widget->testAttribute(Qt::WA_Hover)) {
            const QPointF outside(-1, -1);
            QHoverEvent hoverLeave(QEvent::HoverLeave, outside, outside, outside);
            QApplication::sendEvent(widget, &hoverLeave);
        }
    }
}

class PopupWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
            // The popup is still on screen while it hides: look once it has gone.
            QTimer::singleShot(0, this, &sendMissedLeaves);
        }
        return false;
    }
};

} // namespace

void followPointerAfterPopups() {
    static QPointer<PopupWatch> watch;
    if (watch || !qApp)
        return;
    watch = new PopupWatch(qApp);
    qApp->installEventFilter(watch);
}

bool pointerOver(const QWidget* widget) {
    if (!widget || !widget->isVisible())
        return false;
    const QPoint pointer = QCursor::pos();
    if (!widget->rect().contains(widget->mapFromGlobal(pointer)))
        return false;
    const QWidget* top = QApplication::widgetAt(pointer);
    return top && (top == widget || widget->isAncestorOf(top));
}

} // namespace wendle::hover
