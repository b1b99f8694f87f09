#include "state/click_selection.h"

namespace wendle {

RangeSelection clickSelection(RangeSelection current, const QList<TaskId>& shown, const TaskId& id,
                              Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) {
        if (!current.selection.remove(id)) {
            current.selection.insert(id);
            current.anchor = id;
            current.lead = id;
        }
        return current;
    }
    if (modifiers & Qt::ShiftModifier) {
        const qsizetype a = current.anchor ? shown.indexOf(*current.anchor) : -1;
        const qsizetype b = shown.indexOf(id);
        if (a >= 0 && b >= 0) {
            const auto run = shown.sliced(qMin(a, b), qAbs(a - b) + 1);
            current.selection = QSet<TaskId>(run.cbegin(), run.cend());
            current.lead = id;
            return current;
        }
    }
    return {{id}, id, id};
}

} // namespace wendle
