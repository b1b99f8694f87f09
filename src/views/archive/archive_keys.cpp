#include "views/archive/archive_keys.h"

#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/range_step.h"

namespace wendle {

namespace {

void apply(SelectionModel& sel, const RangeSelection& next) {
    sel.setArchiveAnchorID(next.anchor);
    sel.setArchiveLeadID(next.lead);
    sel.setArchiveSelection(next.selection);
}

KeyAction arrowAction(SelectionModel& sel, const QList<TaskId>& shown, const KeyStroke& stroke) {
    const bool extend = stroke.flags.is(Qt::ShiftModifier);
    if (shown.isEmpty() || (!stroke.flags.isEmpty() && !extend))
        return {};
    const int dir = stroke.key == Qt::Key_Up ? -1 : 1;
    if (sel.archiveSelection().isEmpty()) {
        const TaskId end = dir < 0 ? shown.last() : shown.first();
        return [&sel, end] { apply(sel, {{end}, end, end}); };
    }
    const auto next = rangeStep(
        shown, {sel.archiveSelection(), sel.archiveAnchorID(), sel.archiveLeadID()}, dir, extend);
    if (!next)
        return {};
    return [&sel, next = *next] { apply(sel, next); };
}

} // namespace

KeyAction archiveKeyAction(const KeyContext& context, const KeyStroke& stroke) {
    SelectionModel& sel = *context.sel;
    Store& store = *context.store;
    const bool selected = !sel.archiveSelection().isEmpty();

    switch (stroke.key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!selected)
            return {};
        return [&sel, &store] {
            const QSet<TaskId> ids = sel.archiveSelection();
            sel.setArchiveSelection({});
            store.removeArchived(ids);
        };
    case Qt::Key_Escape:
        if (selected)
            return [&sel] { sel.setArchiveSelection({}); };
        return [ui = context.ui, focusAdd = context.focusAdd] {
            ui->setShowingArchive(false);
            if (focusAdd)
                focusAdd();
        };
    case Qt::Key_A: {
        if (!stroke.flags.is(Qt::ControlModifier))
            return {};
        const QList<TaskId> shown = store.archivedIDsInOrder(context.ui->archiveQuery());
        if (shown.isEmpty())
            return {};
        return [&sel, shown] {
            apply(sel, {QSet<TaskId>(shown.cbegin(), shown.cend()), shown.first(), shown.last()});
        };
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        return arrowAction(sel, store.archivedIDsInOrder(context.ui->archiveQuery()), stroke);
    default:
        return {};
    }
}

} // namespace wendle
