#include "app/key_monitor.h"

#include "app/click_monitor.h"
#include "app/focus_cycle.h"
#include "app/undo_commands.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/line_breaks.h"
#include "store/store.h"
#include "views/archive/archive_keys.h"
#include "views/common/focus_ring.h"
#include "views/today/list_keys.h"
#include "views/today/note_walk.h"
#include "views/today/pasted_tasks.h"

#include <QAbstractButton>
#include <QAction>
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
    return {};
}

KeyMonitor::KeyMonitor(KeyContext context, QList<QAction*> aheadOfFields, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_aheadOfFields(aheadOfFields.cbegin(), aheadOfFields.cend())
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
    const KeyStroke stroke = keyStroke(event);
    if (KeyAction action = keyDownAction(m_context, environment, stroke))
        return action;
    // Key equivalents do not mind Caps Lock.
    const QKeySequence key(QKeyCombination(stroke.flags.keys, Qt::Key(stroke.key)));
    for (const QPointer<QAction>& command : m_aheadOfFields) {
        if (command && command->isEnabled() && command->shortcuts().contains(key))
            return [command] {
                if (command)
                    command->trigger();
            };
    }
    return {};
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

void installKeyMonitors(const KeyContext& context, const QList<QAction*>& aheadOfFields) {
    QWidget* window = context.window;
    // Owned by the window, which goes before the state they act on.
    qApp->installEventFilter(new KeyMonitor(context, aheadOfFields, window));
    qApp->installEventFilter(
        new ClickMonitor(*context.ui, *context.sel, *context.scheduler, window, window));
    new FocusCycle(window);
    new FocusRing(window);
}

} // namespace wendle
