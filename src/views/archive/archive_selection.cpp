#include "views/archive/archive_selection.h"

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
    const QList<TaskId> ids = store.archivedIDsInOrder(ui.archiveQuery());
    bool plain = true;
    if (modifiers & Qt::ControlModifier) {
        plain = false;
        QSet<TaskId> selection = sel.archiveSelection();
        if (!selection.remove(id)) {
            selection.insert(id);
            sel.setArchiveAnchorID(id);
            sel.setArchiveLeadID(id);
        }
        sel.setArchiveSelection(selection);
    } else if (modifiers & Qt::ShiftModifier) {
        const qsizetype a = sel.archiveAnchorID() ? ids.indexOf(*sel.archiveAnchorID()) : -1;
        const qsizetype b = ids.indexOf(id);
        if (a >= 0 && b >= 0) {
            plain = false;
            const auto run = ids.sliced(qMin(a, b), qAbs(a - b) + 1);
            sel.setArchiveLeadID(id);
            sel.setArchiveSelection(QSet<TaskId>(run.cbegin(), run.cend()));
        }
    }
    if (plain) {
        sel.setArchiveAnchorID(id);
        sel.setArchiveLeadID(id);
        sel.setArchiveSelection({id});
    }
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
