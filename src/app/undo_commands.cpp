#include "app/undo_commands.h"

#include "store/store.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wendle {

namespace {

enum class Step { undo, redo };

// True when a focused, editable text field took the step itself.
bool stepInField(Step step) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) {
        step == Step::undo ? line->undo() : line->redo();
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus); plain && !plain->isReadOnly()) {
        step == Step::undo ? plain->undo() : plain->redo();
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(focus); rich && !rich->isReadOnly()) {
        step == Step::undo ? rich->undo() : rich->redo();
        return true;
    }
    return false;
}

} // namespace

void undoCommand(Store& store) {
    if (!stepInField(Step::undo))
        store.undo();
}

void redoCommand(Store& store) {
    if (!stepInField(Step::redo))
        store.redo();
}

} // namespace wendle
