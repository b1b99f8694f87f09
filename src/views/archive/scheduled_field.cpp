#include "views/archive/scheduled_field.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace wendle {

ScheduledField::ScheduledField(Kind kind, QWidget* parent)
    : InlineEditor(parent)
    , m_kind(kind) {
    hide();
}

void ScheduledField::close() {
    if (isHidden())
        return;
    if (hasFocus()) {
        // Hiding a focused widget would hand the focus on, into the search field.
        const QSignalBlocker quiet(this);
        clearFocus();
    }
    hide();
}

bool ScheduledField::event(QEvent* event) {
    // Tab would move the focus before the key reaches keyPressEvent.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_kind == Kind::title && key->key() == Qt::Key_Tab &&
            key->modifiers() == Qt::NoModifier) {
            event->accept();
            Q_EMIT walkDown();
            return true;
        }
    }
    return InlineEditor::event(event);
}

void ScheduledField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
            event->accept();
            Q_EMIT walkDown();
            return;
        case Qt::Key_Up:
            event->accept();
            if (m_kind == Kind::note)
                Q_EMIT walkUp();
            return;
        default:
            break;
        }
    }
    InlineEditor::keyPressEvent(event);
}

} // namespace wendle
