#pragma once

#include "model/todo_item.h"

namespace wendle {

// A repeating task is hidden once it is filed for today, and a weekday task on a weekend day.
inline bool isVisibleToday(const TodoItem& item, bool weekend) {
    if (!item.repeats)
        return true;
    if (item.clearedToday)
        return false;
    return !(item.schedule == Schedule::weekdays && weekend);
}

} // namespace wendle
