#include "state/vanished_tasks.h"

#include "state/selection_model.h"
#include "store/store.h"

namespace wendle {

void forgetVanishedTasks(SelectionModel& sel, const Store& store) {
    QSet<TaskId> tasks;
    for (const TodoItem& item : store.items())
        tasks.insert(item.id);
    const auto gone = [&](const SelectionModel::OptionalId& id) {
        return id && !tasks.contains(*id);
    };
    // Ending the edit first: its end takes the task out of the selection as well.
    if (gone(sel.editingID()))
        sel.setEditingID(std::nullopt);
    if (gone(sel.noteEditingID()))
        sel.setNoteEditingID(std::nullopt);
    if (gone(sel.anchorID()))
        sel.setAnchorID(std::nullopt);
    if (gone(sel.leadID()))
        sel.setLeadID(std::nullopt);
    sel.setSelection(sel.selection() & tasks);

    QSet<TaskId> entries;
    for (const ArchiveDay& day : store.archive()) {
        for (const ArchivedItem& entry : day.items)
            entries.insert(entry.id);
    }
    if (sel.archiveAnchorID() && !entries.contains(*sel.archiveAnchorID()))
        sel.setArchiveAnchorID(std::nullopt);
    if (sel.archiveLeadID() && !entries.contains(*sel.archiveLeadID()))
        sel.setArchiveLeadID(std::nullopt);
    sel.setArchiveSelection(sel.archiveSelection() & entries);
}

} // namespace wendle
