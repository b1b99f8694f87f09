#pragma once

#include "model/todo_item.h"
#include "views/common/key_context.h"

namespace wendle {

// The in-place editing moved by Tab and the arrow keys: from a task's title into its notes and
// from note to note. While it moves, the selection model's hopping() holds for 0.15 s, so a note
// field that loses the focus on the way does not end the editing.
namespace noteWalk {

inline constexpr int hopMs = 150;

void beginHop(const KeyContext& context);

// Tidies note index of the task that is being left: trimmed, or removed when nothing is left.
// The list is stored either way. True when the note was removed.
bool cleanupNote(Store& store, const TaskId& id, int index);

// From the title being edited into the first note; a task without notes gets an empty one.
void intoNotes(const KeyContext& context, const TaskId& id);

// From the note being edited to the one above (up) or below; past the first note back into the
// title, past the last one out of editing.
void betweenNotes(const KeyContext& context, bool up);

} // namespace noteWalk

} // namespace wendle
