#include "views/today/today_figures.h"

#include "language/calendar.h"
#include "model/visibility.h"
#include "store/store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle::today {

QList<TaskId> visibleIDs(const Store& store) {
    const bool weekend = store.isWeekendToday();
    QList<TaskId> visible;
    visible.reserve(store.items().size());
    for (const TodoItem& item : store.items()) {
        if (isVisibleToday(item, weekend))
            visible.append(item.id);
    }
    return visible;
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

QStringList dateLines(const Store& store) {
    const QDate today = calendar::localDate(store.now());
    QStringList lines;
    for (const QStringView skeleton : {u"EEEEdMMM", u"EEEdMMM", u"dMMM"})
        lines.append(calendar::formatSkeleton(today, skeleton));
    return lines;
}

} // namespace wendle::today
