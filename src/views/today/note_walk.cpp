#include "views/today/note_walk.h"

#include "model/find_by_id.h"
#include "platform/scheduler.h"
#include "state/selection_model.h"
#include "store/store.h"

#include <algorithm>

namespace wendle::noteWalk {

namespace {

int noteCount(const Store& store, const TaskId& id) {
    const qsizetype at = indexOfId(store.items(), id);
    return at < 0 ? 0 : int(store.items()[at].notes.size());
}

} // namespace

void beginHop(const KeyContext& context) {
    SelectionModel* sel = context.sel;
    sel->setHopping(true);
    context.scheduler->after(hopMs, context.owner, [sel] { sel->setHopping(false); });
}

bool cleanupNote(Store& store, const TaskId& id, int index) {
    TodoList items = store.items();
    const qsizetype at = indexOfId(items, id);
    if (at < 0 || index < 0 || index >= items[at].notes.size())
        return false;
    QStringList& notes = items[at].notes;
    const QString trimmed = notes[index].trimmed();
    const bool removed = trimmed.isEmpty();
    if (removed)
        notes.removeAt(index);
    else
        notes[index] = trimmed;
    store.setItems(std::move(items));
    return removed;
}

void intoNotes(const KeyContext& context, const TaskId& id) {
    SelectionModel& sel = *context.sel;
    beginHop(context);
    sel.setEditingID(std::nullopt);
    TodoList items = context.store->items();
    const qsizetype at = indexOfId(items, id);
    if (at >= 0 && items[at].notes.isEmpty()) {
        items[at].notes.append(QString());
        context.store->setItems(std::move(items));
    }
    sel.setNoteEditingIndex(0);
    sel.setNoteEditingID(id);
}

void betweenNotes(const KeyContext& context, bool up) {
    SelectionModel& sel = *context.sel;
    if (!sel.noteEditingID())
        return;
    const TaskId id = *sel.noteEditingID();
    const int index = sel.noteEditingIndex();
    beginHop(context);
    const bool removed = cleanupNote(*context.store, id, index);
    const int count = noteCount(*context.store, id);

    if (up) {
        if (index < 1 || count == 0) {
            sel.setNoteEditingID(std::nullopt);
            sel.setEditingID(id);
        } else {
            sel.setNoteEditingIndex(std::min(index, count) - 1);
        }
        return;
    }
    const int next = removed ? index : index + 1;
    if (next < count)
        sel.setNoteEditingIndex(next);
    else
        sel.setNoteEditingID(std::nullopt);
}

} // namespace wendle::noteWalk
