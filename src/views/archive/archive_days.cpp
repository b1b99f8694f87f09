#include "views/archive/archive_days.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "store/store.h"

#include <algorithm>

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
    // The shown entries come in archive order: one walk over both picks them out.
    auto next = shown.cbegin();
    QList<PastDay> days;
    for (const ArchiveDay& day : store.archive()) {
        if (next == shown.cend())
            break;
        const bool whole =
            day.items.size() <= shown.cend() - next &&
            std::equal(day.items.cbegin(), day.items.cend(), next,
                       [](const ArchivedItem& e, const TaskId& id) { return e.id == id; });
        if (whole) {
            if (!day.items.isEmpty())
                days.append({day.date, day.items});
            next += day.items.size();
            continue;
        }
        PastDay kept{day.date, {}};
        kept.entries.reserve(day.items.size());
        for (const ArchivedItem& entry : day.items) {
            if (next != shown.cend() && entry.id == *next) {
                kept.entries.append(entry);
                ++next;
            }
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
    return calendar::formatLabel(*date, u"EEEdMMM");
}

QString label(const DayKey& key, const QDateTime& now) {
    const std::optional<QDate> date = calendar::dateFromDayKey(key);
    if (!date)
        return key;
    if (calendar::isYesterday(*date, now))
        return I18n::t(u"Yesterday"_s);
    return calendar::formatLabel(*date, u"EEEEdMMMM");
}

} // namespace wendle::archiveDays
