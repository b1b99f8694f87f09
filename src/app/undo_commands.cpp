#include "app/undo_commands.h"

#include "store/store.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wendle {

namespace {

// Runs act on widget as the text field it is; false when it is none.
template <typename Act> bool inField(QWidget* widget, Act act) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return act(*line), true;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return act(*plain), true;
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return act(*rich), true;
    return false;
}

enum class Step { undo, redo };

// True when a focused, editable text field took the step itself.
bool stepInField(Step step) {
    bool took = false;
    inField(QApplication::focusWidget(), [step, &took](auto& field) {
        if (field.isReadOnly())
            return;
        step == Step::undo ? field.undo() : field.redo();
        took = true;
    });
    return took;
}

} // namespace

void editFocusedField(const QWidget& window, FieldEdit edit) {
    inField(window.focusWidget(), [edit](auto& field) {
        switch (edit) {
        case FieldEdit::cut:
            field.cut();
            return;
        case FieldEdit::copy:
            field.copy();
            return;
        case FieldEdit::paste:
            field.paste();
            return;
        case FieldEdit::selectAll:
            field.selectAll();
            return;
        }
    });
}

void undoCommand(Store& store) {
    if (!stepInField(Step::undo))
        store.undo();
}

void redoCommand(Store& store) {
    if (!stepInField(Step::redo))
        store.redo();
}

} // namespace wendle
