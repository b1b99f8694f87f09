#include "views/common/range_step.h"

#include <algorithm>

namespace wendle {

namespace {

// The lead field, else the first selected entry that is shown.
std::optional<TaskId> leadOf(const QList<TaskId>& visible, const RangeSelection& current) {
    if (current.lead)
        return current.lead;
    for (const TaskId& id : visible) {
        if (current.selection.contains(id))
            return id;
    }
    return std::nullopt;
}

} // namespace

std::optional<RangeSelection> rangeStep(const QList<TaskId>& visible, const RangeSelection& current,
                                        int dir, bool extend) {
    const std::optional<TaskId> lead = leadOf(visible, current);
    const qsizetype from = lead ? visible.indexOf(*lead) : -1;
    if (from < 0)
        return std::nullopt;
    const qsizetype to = std::clamp<qsizetype>(from + dir, 0, visible.size() - 1);
    const TaskId& next = visible[to];

    if (!extend)
        return RangeSelection{{next}, next, next};

    const TaskId anchor = current.anchor.value_or(*lead);
    const qsizetype fixed = visible.indexOf(anchor);
    if (fixed < 0)
        return std::nullopt;
    RangeSelection result{{}, current.anchor, next};
    for (qsizetype i = std::min(fixed, to); i <= std::max(fixed, to); ++i)
        result.selection.insert(visible[i]);
    return result;
}

} // namespace wendle
