#pragma once

#include "views/common/key_context.h"
#include "views/common/key_stroke.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace wendle {

// Where a key was pressed.
struct KeyEnvironment {
    bool mainWindowKey = false;    // in the main window, which is the active window
    bool textFieldFocused = false; // the keyboard focus is in a text field
    bool controlFocused = false;   // on a button, which takes Space and Return itself
};

// For one key press, in order: Tab or Down from a title into its notes; Up, Tab or Down between
// notes; Ctrl+V with several lines on the clipboard adds them as tasks, whatever has the focus;
// a focused text field keeps its keys, and a focused button its own; then the keys of the
// archive pane or of today's list. Empty: the key goes on.
KeyAction keyDownAction(const KeyContext& context, const KeyEnvironment& environment,
                        const KeyStroke& stroke);

// The application-wide key monitor. Installed on the application, it sees every key press at
// its window before any widget and before any shortcut: a key it uses is swallowed, and a
// shortcut of the same key does not fire. A key that keyDownAction leaves goes to the commands
// that take their keys ahead of a focused field, as a menu's key equivalents do: the Edit
// menu's Undo and Redo, which leave the typing to a field's own undo.
class KeyMonitor : public QObject {
    Q_OBJECT

public:
    KeyMonitor(KeyContext context, QList<QAction*> aheadOfFields, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyAction actionFor(const QObject* window, const QKeyEvent& event) const;

    KeyContext m_context;
    QList<QPointer<QAction>> m_aheadOfFields;
    QPointer<QWidget> m_window;
};

// Installs the key monitor and the click monitor for the context's main window, which owns them.
void installKeyMonitors(const KeyContext& context, const QList<QAction*>& aheadOfFields);

} // namespace wendle
