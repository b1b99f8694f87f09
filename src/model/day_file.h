#pragma once

#include "model/todo_item.h"

#include <optional>

namespace wendle {

// The whole persisted state, "today.json".
struct DayFile {
    std::optional<int> version;
    DayKey date;
    TodoList items;
    std::optional<Archive> archive;
    std::optional<TodoList> tomorrow;
    std::optional<ScheduledList> scheduled;

    friend bool operator==(const DayFile&, const DayFile&) = default;
};

} // namespace wendle
