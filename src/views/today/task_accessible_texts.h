#pragma once

#include "model/todo_item.h"

#include <QString>

namespace wendle {

// What a screen reader says of a task of today's list, in the interface language: the task is
// named by its text; its notes, then whether it is done, pinned, highlighted or repeating,
// describe it.
QString taskDescription(const TodoItem& item);
// The name of its tick control, which says what it ticks.
QString tickName(const TodoItem& item);

} // namespace wendle
