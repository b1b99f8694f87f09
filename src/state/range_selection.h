#pragma once

#include "model/todo_item.h"

#include <QSet>

#include <optional>

namespace wendle {

// The selection of one pane with the two ends of its range: the anchor a run extends from, and
// the lead that moves.
struct RangeSelection {
    QSet<TaskId> selection;
    std::optional<TaskId> anchor;
    std::optional<TaskId> lead;

    friend bool operator==(const RangeSelection&, const RangeSelection&) = default;
};

} // namespace wendle
