#pragma once

#include "model/day_file.h"

namespace wendle {

// The four lists that hold all task state: what an undo step restores, and what a day change
// and a merge of two versions of the day file work on.
struct DayLists {
    TodoList items;
    Archive archive;
    TodoList tomorrow;
    ScheduledList scheduled;

    friend bool operator==(const DayLists&, const DayLists&) = default;
};

// The document that holds them, in its current form.
inline DayFile dayFileOf(const DayKey& date, DayLists lists) {
    return {1,
            date,
            std::move(lists.items),
            std::move(lists.archive),
            std::move(lists.tomorrow),
            std::move(lists.scheduled)};
}

inline DayLists listsOf(const DayFile& file) {
    return {file.items, file.archive.value_or(Archive{}), file.tomorrow.value_or(TodoList{}),
            file.scheduled.value_or(ScheduledList{})};
}

} // namespace wendle
