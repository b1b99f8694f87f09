#include "views/today_figures.h"

#include "language/calendar.h"
#include "model/visibility.h"
#include "store/store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle::today {

TodoList visibleItems(const Store& store) {
    const bool weekend = store.isWeekendToday();
    TodoList visible;
    visible.reserve(store.items().size());
    for (const TodoItem& item : store.items()) {
        if (isVisibleToday(item, weekend))
            visible.append(item);
    }
    return visible;
}

int remaining(const TodoList& visible) {
    return int(std::count_if(visible.cbegin(), visible.cend(),
                             [](const TodoItem& item) { return !item.done; }));
}

int clearedTodayCount(const Store& store) {
    const DayKey key = store.todayKey();
    for (const ArchiveDay& day : store.archive()) {
        if (day.date != key)
            continue;
        return int(std::count_if(day.items.cbegin(), day.items.cend(),
                                 [](const ArchivedItem& item) { return item.completed; }));
    }
    return 0;
}

QString dateLine(const Store& store) {
    return dateLines(store).constFirst();
}

QStringList dateLines(const Store& store) {
    const QDate today = calendar::localDate(store.now());
    QStringList lines;
    for (const QStringView skeleton : {u"EEEEdMMM", u"EEEdMMM", u"dMMM"})
        lines.append(calendar::formatSkeleton(today, skeleton));
    return lines;
}

} // namespace wendle::today
