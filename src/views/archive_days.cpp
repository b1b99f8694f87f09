#include "views/archive_days.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "store/store.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace wendle::archiveDays {

QList<FutureGroup> futureGroups(const ScheduledList& scheduled) {
    QList<FutureGroup> groups;
    for (const ScheduledItem& entry : scheduled) {
        const auto it = std::find_if(groups.begin(), groups.end(),
                                     [&](const FutureGroup& g) { return g.day == entry.date; });
        if (it == groups.end())
            groups.append({entry.date, {entry}});
        else
            it->entries.append(entry);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FutureGroup& a, const FutureGroup& b) { return a.day > b.day; });
    return groups;
}

QList<PastDay> filteredDays(const Store& store, const QString& query) {
    const QList<TaskId> shown = store.archivedIDsInOrder(query);
    const bool all =
        shown.size() ==
        std::accumulate(store.archive().cbegin(), store.archive().cend(), qsizetype(0),
                        [](qsizetype n, const ArchiveDay& day) { return n + day.items.size(); });
    const QSet<TaskId> matching = all ? QSet<TaskId>() : QSet<TaskId>(shown.cbegin(), shown.cend());
    QList<PastDay> days;
    for (const ArchiveDay& day : store.archive()) {
        if (all) {
            if (!day.items.isEmpty())
                days.append({day.date, day.items});
            continue;
        }
        PastDay kept{day.date, {}};
        for (const ArchivedItem& entry : day.items) {
            if (matching.contains(entry.id))
                kept.entries.append(entry);
        }
        if (!kept.entries.isEmpty())
            days.append(std::move(kept));
    }
    return days;
}

QString futureLabel(const DayKey& key) {
    const std::optional<QDate> date = calendar::dateFromDayKey(key);
    if (!date)
        return key;
    return calendar::formatSkeleton(*date, u"EEEdMMM");
}

QString label(const DayKey& key, const QDateTime& now) {
    const std::optional<QDate> date = calendar::dateFromDayKey(key);
    if (!date)
        return key;
    if (calendar::isYesterday(*date, now))
        return I18n::t(u"Yesterday"_s);
    return calendar::formatSkeleton(*date, u"EEEEdMMMM");
}

} // namespace wendle::archiveDays
