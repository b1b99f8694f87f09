#include "views/archive/archive_days.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "store/store.h"

#include <algorithm>
#include <optional>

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
    const Archive& archive = store.archive();
    const std::optional<QList<ArchivePlace>> places = store.archiveMatches(query);
    QList<PastDay> days;
    if (!places) {
        days.reserve(archive.size());
        for (const ArchiveDay& day : archive) {
            if (!day.items.isEmpty())
                days.append({day.date, day.items});
        }
        return days;
    }
    // The places come in archive order, a day's together: a day whose every entry matches is
    // shared whole, not copied.
    for (auto it = places->cbegin(); it != places->cend();) {
        const ArchiveDay& day = archive[it->day];
        auto end = it;
        while (end != places->cend() && end->day == it->day)
            ++end;
        if (end - it == day.items.size()) {
            days.append({day.date, day.items});
        } else {
            PastDay kept{day.date, {}};
            kept.entries.reserve(end - it);
            for (; it != end; ++it)
                kept.entries.append(day.items[it->entry]);
            days.append(std::move(kept));
        }
        it = end;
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
