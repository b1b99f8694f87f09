#include "app/key_monitor.h"

#include "app/archive_keys.h"
#include "app/click_monitor.h"
#include "app/focus_cycle.h"
#include "app/list_keys.h"
#include "app/note_walk.h"
#include "app/undo_commands.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/line_breaks.h"
#include "store/store.h"
#include "views/common/focus_ring.h"
#include "views/today/pasted_tasks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace wendle {

namespace {

bool isMultiLine(const QString& text) {
    return containsLineBreak(text);
}

} // namespace

KeyAction undoKeyAction(Store& store, const KeyStroke& stroke) {
    // Menu key equivalents do not mind Caps Lock.
    const Qt::KeyboardModifiers keys = stroke.flags.keys;
    if (stroke.key == Qt::Key_Z && keys == Qt::ControlModifier)
        return [&store] { undoCommand(store); };
    if ((stroke.key == Qt::Key_Z && keys == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (stroke.key == Qt::Key_Y && keys == Qt::ControlModifier))
        return [&store] { redoCommand(store); };
    return {};
}

KeyAction keyDownAction(const KeyContext& context, const KeyEnvironment& environment,
                        const KeyStroke& stroke) {
    const SelectionModel& sel = *context.sel;
    const bool alone = stroke.flags.isEmpty();
    const bool tabOrDown = stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Down;

    if (alone && tabOrDown && sel.editingID())
        return [context, id = *sel.editingID()] { noteWalk::intoNotes(context, id); };
    if (alone && (tabOrDown || stroke.key == Qt::Key_Up) && sel.noteEditingID())
        return [context, up = stroke.key == Qt::Key_Up] { noteWalk::betweenNotes(context, up); };
    if (stroke.flags.is(Qt::ControlModifier) && stroke.key == Qt::Key_V) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (isMultiLine(pasted))
            return [store = context.store, window = context.window, pasted] {
                pastedTasks::add(*store, pasted, window);
            };
    }
    if (environment.mainWindowKey && !environment.textFieldFocused && !environment.controlFocused) {
        KeyAction action = context.ui->showingArchive() ? archiveKeyAction(context, stroke)
                                                        : listKeyAction(context, stroke);
        if (action)
            return action;
    }
    return undoKeyAction(*context.store, stroke);
}

KeyMonitor::KeyMonitor(KeyContext context, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_window(m_context.window) {
    m_context.owner = this;
}

KeyAction KeyMonitor::actionFor(const QObject* window, const QKeyEvent& event) const {
    // An open menu takes its own keys.
    if (QApplication::activePopupWidget())
        return {};
    KeyEnvironment environment;
    environment.mainWindowKey =
        m_window && m_window->isActiveWindow() && window == m_window->windowHandle();
    environment.textFieldFocused = isTextField(QApplication::focusWidget());
    environment.controlFocused =
        qobject_cast<const QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    return keyDownAction(m_context, environment, keyStroke(event));
}

bool KeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    // Every key reaches its window before the focused widget: the one place to decide.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWindowType())
        return false;
    const KeyAction action = actionFor(watched, *static_cast<QKeyEvent*>(event));
    if (!action)
        return false;
    // Claiming the override keeps a shortcut of the same key from firing; the key press follows.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    action();
    return true;
}

void installKeyMonitors(const KeyContext& context) {
    QWidget* window = context.window;
    // Owned by the window, which goes before the state they act on.
    qApp->installEventFilter(new KeyMonitor(context, window));
    qApp->installEventFilter(
        new ClickMonitor(*context.ui, *context.sel, *context.scheduler, window, window));
    new FocusCycle(window);
    new FocusRing(window);
}

} // namespace wendle
