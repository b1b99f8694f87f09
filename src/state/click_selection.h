#pragma once

#include "state/range_selection.h"

#include <QList>
#include <Qt>

namespace wendle {

// The selection after a click on id, over the identifiers shown in their order: Ctrl adds or
// removes that one, Shift selects the run from the anchor, and a plain click (or a Shift click
// with no anchor among those shown) selects it alone.
RangeSelection clickSelection(RangeSelection current, const QList<TaskId>& shown, const TaskId& id,
                              Qt::KeyboardModifiers modifiers);

} // namespace wendle
