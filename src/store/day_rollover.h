#pragma once

#include "store/day_lists.h"

namespace wendle {

// The lists after the day `closed` ends and `today` begins: the ticked and the unticked
// unpinned tasks are filed into the archive under `closed` (appended when that day is already
// first, else as a new first day); repeating tasks stay, unticked and no longer cleared; pinned
// unticked tasks stay; then the pinned tasks due by `today`, those that stayed, the tomorrow list
// and the unpinned due tasks make up today's list, in that order.
DayLists rolledOver(const DayLists& day, const DayKey& closed, const DayKey& today);

} // namespace wendle
