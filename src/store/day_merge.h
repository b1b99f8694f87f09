#pragma once

#include "store/day_lists.h"
#include "store/three_way.h"

namespace wendle {

// A three-way merge of two versions of the task state against the version both came from, all
// three of the same day. Tasks and scheduled entries are matched by identifier, archive days by
// date and their entries by identifier.
//
// - What one side changed is kept; changes to different tasks, or to different fields of one
//   task, are all kept (record_merge.h merges one record).
// - A removal on one side wins over no change on the other. A task that one side removed and
//   the other changed is kept as changed: the change saw something the removal did not.
// - A task moved to another list on one side (to tomorrow, to a later day, back to today) ends
//   where it was moved, with the other side's changes to it; moved to different places on both
//   sides, where the newer side put it.
// - Two entries that both sides filed into the same archive day with the same content are one:
//   the same task, ticked or filed by the day change on both sides.
// - Pinned tasks stay at the top of today's list.
DayLists mergeDayLists(const DayLists& base, const DayLists& ours, const DayLists& theirs,
                       MergeSide newer);

} // namespace wendle
