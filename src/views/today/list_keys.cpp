#include "views/today/list_keys.h"

#include "state/selection_model.h"
#include "store/store.h"
#include "views/common/range_step.h"
#include "views/today/today_figures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

bool isDeleteKey(int key) {
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

TodoList selectedItems(const TodoList& items, const QSet<TaskId>& selection) {
    TodoList found;
    for (const TodoItem& item : items) {
        if (selection.contains(item.id))
            found.append(item);
    }
    return found;
}

void apply(SelectionModel& sel, const RangeSelection& next) {
    sel.setAnchorID(next.anchor);
    sel.setLeadID(next.lead);
    sel.setSelection(next.selection);
}

KeyAction arrowAction(const KeyContext& context, const QList<TaskId>& visible,
                      const KeyStroke& stroke) {
    SelectionModel& sel = *context.sel;
    const int dir = stroke.key == Qt::Key_Up ? -1 : 1;
    const ModifierSet& flags = stroke.flags;

    if (flags.is(Qt::ControlModifier)) {
        if (sel.selection().size() != 1)
            return {};
        return [store = context.store, id = *sel.selection().cbegin(), dir] {
            store->moveBy(id, dir);
        };
    }
    const bool extend = flags.is(Qt::ShiftModifier);
    if (!flags.isEmpty() && !extend)
        return {};
    if (sel.selection().isEmpty()) {
        const TaskId end = dir < 0 ? visible.last() : visible.first();
        return [&sel, end] { sel.selectOnly(end); };
    }
    const auto next =
        rangeStep(visible, {sel.selection(), sel.anchorID(), sel.leadID()}, dir, extend);
    if (!next)
        return {};
    return [&sel, next = *next] { apply(sel, next); };
}

} // namespace

bool toggledDoneState(const TodoList& items, const QSet<TaskId>& selection) {
    const TodoList found = selectedItems(items, selection);
    if (selection.size() == 1)
        return found.isEmpty() || !found.first().done;
    return std::any_of(found.cbegin(), found.cend(),
                       [](const TodoItem& item) { return !item.done; });
}

QString selectionAsText(const TodoList& items, const QSet<TaskId>& selection) {
    QStringList lines;
    for (const TodoItem& item : selectedItems(items, selection)) {
        QStringList parts{item.text};
        for (const QString& note : item.notes) {
            if (!note.isEmpty())
                parts.append(note);
        }
        lines.append(parts.join(u" // "_s));
    }
    return lines.join(u'\n');
}

KeyAction listKeyAction(const KeyContext& context, const KeyStroke& stroke) {
    const QList<TaskId> visible = today::visibleIDs(*context.store);
    if (visible.isEmpty())
        return {};
    SelectionModel& sel = *context.sel;
    Store& store = *context.store;
    const ModifierSet& flags = stroke.flags;
    const bool selected = !sel.selection().isEmpty();

    switch (stroke.key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return arrowAction(context, visible, stroke);
    case Qt::Key_Escape:
        if (!selected)
            return {};
        return [&sel, focusAdd = context.focusAdd] {
            sel.setSelection({});
            if (focusAdd)
                focusAdd();
        };
    case Qt::Key_Return:
        if (!flags.isEmpty() || sel.selection().size() != 1)
            return {};
        return [&sel] { sel.setEditingID(*sel.selection().cbegin()); };
    case Qt::Key_A:
        if (!flags.is(Qt::ControlModifier))
            return {};
        return [&sel, visible] {
            sel.setAnchorID(visible.first());
            sel.setLeadID(visible.last());
            sel.setSelection(QSet<TaskId>(visible.cbegin(), visible.cend()));
        };
    case Qt::Key_Space:
        if (!flags.isEmpty() || !selected)
            return {};
        return [&sel, &store] {
            const QSet<TaskId> ids = sel.selection();
            store.setDone(ids.values(), toggledDoneState(store.items(), ids));
        };
    case Qt::Key_C:
        if (!flags.is(Qt::ControlModifier) || !selected)
            return {};
        return [&sel, &store] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(selectionAsText(store.items(), sel.selection()));
        };
    default:
        if (isDeleteKey(stroke.key) && selected) {
            return [&sel, &store] {
                const QList<TaskId> ids = sel.selection().values();
                sel.setSelection({});
                store.removeMany(ids);
            };
        }
        return {};
    }
}

} // namespace wendle
