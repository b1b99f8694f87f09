#pragma once

#include "model/todo_item.h"

#include <algorithm>

namespace wendle {

// The place of the element of list whose identifier is id; -1 when there is none. For any list
// of records with an `id`: tasks, archive entries, scheduled entries, view lines.
template <typename List> qsizetype indexOfId(const List& list, const TaskId& id) {
    const auto it = std::find_if(list.cbegin(), list.cend(),
                                 [&](const auto& element) { return element.id == id; });
    return it == list.cend() ? -1 : qsizetype(it - list.cbegin());
}

// The element whose identifier is id; null when there is none. It points into list, so it is
// good only until the list changes.
template <typename List> auto findById(const List& list, const TaskId& id) {
    const qsizetype index = indexOfId(list, id);
    return index < 0 ? nullptr : &list[index];
}

} // namespace wendle
