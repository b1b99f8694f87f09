#include "state/open_task_count.h"

#include "model/visibility.h"
#include "store/store.h"

namespace wendle {

int openTaskCount(const TodoList& items, bool weekend) {
    int count = 0;
    for (const TodoItem& item : items) {
        if (!item.done && isVisibleToday(item, weekend))
            ++count;
    }
    return count;
}

int openTaskCount(const Store& store) {
    return openTaskCount(store.items(), store.isWeekendToday());
}

} // namespace wendle
