#pragma once

#include "model/todo_item.h"
#include "store/three_way.h"

namespace wendle {

// Three-way merges of one record held by both sides, field by field against the base (null when
// both sides added it). A field changed on one side takes that change; changed on both, the
// newer side's value. Two texts that both changed are both kept: the newer one as the text, the
// other as a note line of the record, so that nothing either side typed is lost. Note lines
// merge as lines: a line removed on either side goes, lines added on either side stay.

QStringList mergeNotes(const QStringList* base, const QStringList& ours, const QStringList& theirs);
TodoItem mergeTask(const TodoItem* base, const TodoItem& ours, const TodoItem& theirs,
                   MergeSide newer);
ArchivedItem mergeEntry(const ArchivedItem* base, const ArchivedItem& ours,
                        const ArchivedItem& theirs, MergeSide newer);
ScheduledItem mergeScheduled(const ScheduledItem* base, const ScheduledItem& ours,
                             const ScheduledItem& theirs, MergeSide newer);

} // namespace wendle
