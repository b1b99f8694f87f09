#include "app/caret_blink.h"

#include "platform/scheduler.h"

#include <QApplication>
#include <QEvent>

namespace wendle {

CaretBlink::CaretBlink(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_desktopFlashTime(QApplication::cursorFlashTime()) {
    QApplication::setCursorFlashTime(0);
    qApp->installEventFilter(this);
}

CaretBlink::~CaretBlink() {
    if (qApp) {
        qApp->removeEventFilter(this);
        QApplication::setCursorFlashTime(m_desktopFlashTime);
    }
}

bool CaretBlink::isBlinking() const {
    return QApplication::cursorFlashTime() > 0;
}

bool CaretBlink::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::InputMethod)
        return false;
    if (m_desktopFlashTime <= 0)
        return false;
    if (!isBlinking())
        QApplication::setCursorFlashTime(m_desktopFlashTime);
    delete m_pending;
    m_pending = new QObject(this);
    m_scheduler.after(blinkForMs, m_pending, [] { QApplication::setCursorFlashTime(0); });
    return false;
}

} // namespace wendle
