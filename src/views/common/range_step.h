#pragma once

#include "state/range_selection.h"

#include <QList>

#include <optional>

namespace wendle {

// One keyboard step through the visible order, dir -1 up or +1 down, stopping at either end.
// Without extend the selection moves to the next entry; with extend it becomes the run from the
// anchor to that entry. None when the lead, or when extending the anchor, is not visible: the
// key is not used then. The current selection must not be empty.
std::optional<RangeSelection> rangeStep(const QList<TaskId>& visible, const RangeSelection& current,
                                        int dir, bool extend);

} // namespace wendle
