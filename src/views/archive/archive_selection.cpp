#include "views/archive/archive_selection.h"

#include "state/click_selection.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"

#include <QApplication>
#include <QWidget>

namespace wendle::archiveSelection {

namespace {

QSet<TaskId> takeTargets(SelectionModel& sel, const TaskId& id) {
    const QSet<TaskId> taken = targets(sel, id);
    sel.setArchiveSelection(sel.archiveSelection() - taken);
    return taken;
}

} // namespace

QSet<TaskId> targets(const SelectionModel& sel, const TaskId& id) {
    if (sel.archiveSelection().contains(id))
        return sel.archiveSelection();
    return {id};
}

void selectEntry(SelectionModel& sel, const Store& store, const UIState& ui, const TaskId& id,
                 Qt::KeyboardModifiers modifiers) {
    const RangeSelection next =
        clickSelection({sel.archiveSelection(), sel.archiveAnchorID(), sel.archiveLeadID()},
                       store.archivedIDsInOrder(ui.archiveQuery()), id, modifiers);
    sel.setArchiveAnchorID(next.anchor);
    sel.setArchiveLeadID(next.lead);
    sel.setArchiveSelection(next.selection);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void bringBack(SelectionModel& sel, Store& store, const TaskId& id) {
    store.bringBackMany(takeTargets(sel, id));
}

void remove(SelectionModel& sel, Store& store, const TaskId& id) {
    store.removeArchived(takeTargets(sel, id));
}

} // namespace wendle::archiveSelection
