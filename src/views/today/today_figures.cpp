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
    const auto completed = [](const ArchiveDay& day) {
        return int(std::count_if(day.items.cbegin(), day.items.cend(),
                                 [](const ArchivedItem& item) { return item.completed; }));
    };
    // The first frame does not wait for years of archive: today's day, when there is one, is
    // its newest, and the count is taken again once the rest is in.
    if (!store.archiveLoaded()) {
        const std::optional<ArchiveDay> newest = store.newestArchiveDay();
        return newest && newest->date == key ? completed(*newest) : 0;
    }
    for (const ArchiveDay& day : store.archive()) {
        if (day.date == key)
            return completed(day);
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
