#include "store/day_merge.h"

#include "store/keyed_merge.h"
#include "store/record_merge.h"

#include <QSet>

#include <algorithm>

namespace wendle {

namespace {

template <typename T, typename KeyOf, typename MergeBoth>
QList<T> mergeRecords(const QList<T>& base, const QList<T>& ours, const QList<T>& theirs,
                      MergeSide newer, KeyOf keyOf, MergeBoth mergeBoth) {
    return mergeKeyed(base, ours, theirs, newer, keyOf, [&](const T* b, const T* o, const T* t) {
        return keepChanged(b, o, t, [&](const T* b2, const T& o2, const T& t2) {
            return mergeBoth(b2, o2, t2, newer);
        });
    });
}

TaskId idOf(const TodoItem& item) {
    return item.id;
}
TaskId entryIdOf(const ArchivedItem& entry) {
    return entry.id;
}
TaskId scheduledIdOf(const ScheduledItem& entry) {
    return entry.id;
}

QString contentOf(const ArchivedItem& entry) {
    return (entry.completed ? u'1' : u'0') + entry.text + u'\x1f' + entry.notes.join(u'\x1f');
}

// Entries that both sides filed for the same task carry different identifiers: the other side's
// copy of an entry this side also filed, and neither held before, is left out.
QList<ArchivedItem> withoutFiledTwice(const QList<ArchivedItem>& base,
                                      const QList<ArchivedItem>& ours,
                                      const QList<ArchivedItem>& theirs) {
    QSet<TaskId> inBase;
    for (const ArchivedItem& entry : base)
        inBase.insert(entry.id);
    QSet<TaskId> inTheirs;
    for (const ArchivedItem& entry : theirs)
        inTheirs.insert(entry.id);
    QSet<TaskId> inOurs;
    QHash<QString, int> oursFiled;
    for (const ArchivedItem& entry : ours) {
        inOurs.insert(entry.id);
        if (!inBase.contains(entry.id) && !inTheirs.contains(entry.id))
            ++oursFiled[contentOf(entry)];
    }
    if (oursFiled.isEmpty())
        return theirs;
    QList<ArchivedItem> kept;
    kept.reserve(theirs.size());
    for (const ArchivedItem& entry : theirs) {
        if (!inBase.contains(entry.id) && !inOurs.contains(entry.id)) {
            const auto twin = oursFiled.find(contentOf(entry));
            if (twin != oursFiled.end() && *twin > 0) {
                --*twin;
                continue;
            }
        }
        kept.append(entry);
    }
    return kept;
}

// A day that one side lacks counts as that day with no entries, so that its entries merge one
// by one; a day left with none is dropped.
std::optional<ArchiveDay> mergeDay(const ArchiveDay* base, const ArchiveDay* ours,
                                   const ArchiveDay* theirs, MergeSide newer) {
    const ArchiveDay none{ours ? ours->date : theirs->date, {}};
    const ArchiveDay& o = ours ? *ours : none;
    const ArchiveDay& t = theirs ? *theirs : none;
    if (const ArchiveDay* whole = takeWhole(base, o, t)) {
        if (whole->items.isEmpty())
            return std::nullopt;
        return *whole;
    }
    const QList<ArchivedItem> baseEntries = base ? base->items : QList<ArchivedItem>();
    ArchiveDay merged{o.date, mergeRecords(baseEntries, o.items,
                                           withoutFiledTwice(baseEntries, o.items, t.items), newer,
                                           entryIdOf, mergeEntry)};
    if (merged.items.isEmpty())
        return std::nullopt;
    return merged;
}

// Where a record is in one version, and the record there.
template <typename Place, typename Record> struct Found {
    Place place;
    const Record* record;
};

// A record that the list merges left in several places (moved on one side, changed or moved
// elsewhere on the other) stays where a side moved it, the newer side's choice when both moved
// it to different places, with both sides' changes.
template <typename Place, typename Record, typename MergeBoth>
std::pair<Place, Record> settled(const QList<Place>& places, const Found<Place, Record>* base,
                                 const Found<Place, Record>* ours,
                                 const Found<Place, Record>* theirs, MergeSide newer,
                                 MergeBoth mergeBoth) {
    if (!ours || !theirs) {
        const Found<Place, Record>& only = ours ? *ours : *theirs;
        return {places.contains(only.place) ? only.place : places.first(), *only.record};
    }
    const bool oursMoved = !base || ours->place != base->place;
    const bool theirsMoved = !base || theirs->place != base->place;
    Place place = oursMoved ? ours->place : theirs->place;
    if (oursMoved && theirsMoved && ours->place != theirs->place)
        place = newer == MergeSide::ours ? ours->place : theirs->place;
    if (!places.contains(place))
        place = places.first();
    return {place, mergeBoth(base ? base->record : nullptr, *ours->record, *theirs->record, newer)};
}

template <typename Place, typename Record>
const Found<Place, Record>* lookUp(const QHash<TaskId, Found<Place, Record>>& found,
                                   const TaskId& id) {
    const auto it = found.constFind(id);
    return it == found.cend() ? nullptr : &*it;
}

// Where a task is: today's list, the tomorrow list, or inside one scheduled entry.
struct Place {
    enum class List { items, tomorrow, scheduled } list;
    TaskId entry; // the scheduled entry

    friend bool operator==(const Place&, const Place&) = default;
};
using FoundTask = Found<Place, TodoItem>;

QHash<TaskId, FoundTask> tasksOf(const DayLists& lists) {
    QHash<TaskId, FoundTask> found;
    for (const TodoItem& item : lists.items)
        found.insert(item.id, {{Place::List::items, {}}, &item});
    for (const TodoItem& item : lists.tomorrow)
        found.insert(item.id, {{Place::List::tomorrow, {}}, &item});
    for (const ScheduledItem& entry : lists.scheduled)
        found.insert(entry.item.id, {{Place::List::scheduled, entry.id}, &entry.item});
    return found;
}

// The list merges keep a task wherever a side changed or added it, so a task moved on one side
// and changed on the other is in two places: it stays in one.
void keepTasksInOnePlace(DayLists& merged, const DayLists& base, const DayLists& ours,
                         const DayLists& theirs, MergeSide newer) {
    QHash<TaskId, QList<Place>> places;
    for (const TodoItem& item : std::as_const(merged.items))
        places[item.id].append({Place::List::items, {}});
    for (const TodoItem& item : std::as_const(merged.tomorrow))
        places[item.id].append({Place::List::tomorrow, {}});
    for (const ScheduledItem& entry : std::as_const(merged.scheduled))
        places[entry.item.id].append({Place::List::scheduled, entry.id});
    places.removeIf([](const auto& it) { return it.value().size() < 2; });
    if (places.isEmpty())
        return;

    const QHash<TaskId, FoundTask> inBase = tasksOf(base);
    const QHash<TaskId, FoundTask> inOurs = tasksOf(ours);
    const QHash<TaskId, FoundTask> inTheirs = tasksOf(theirs);
    QHash<TaskId, std::pair<Place, TodoItem>> kept;
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        kept.insert(it.key(),
                    settled(it.value(), lookUp(inBase, it.key()), lookUp(inOurs, it.key()),
                            lookUp(inTheirs, it.key()), newer, mergeTask));

    const auto keepHere = [&](TodoItem& item, const Place& here) {
        const auto it = kept.constFind(item.id);
        if (it == kept.cend())
            return true;
        if (it->first != here)
            return false;
        item = it->second;
        return true;
    };
    const auto keepIn = [&](TodoList& list, Place::List which) {
        TodoList next;
        next.reserve(list.size());
        for (TodoItem& item : list) {
            if (keepHere(item, {which, {}}))
                next.append(std::move(item));
        }
        list = std::move(next);
    };
    keepIn(merged.items, Place::List::items);
    keepIn(merged.tomorrow, Place::List::tomorrow);
    ScheduledList scheduled;
    scheduled.reserve(merged.scheduled.size());
    for (ScheduledItem& entry : merged.scheduled) {
        if (keepHere(entry.item, {Place::List::scheduled, entry.id}))
            scheduled.append(std::move(entry));
    }
    merged.scheduled = std::move(scheduled);
}

using FoundEntry = Found<DayKey, ArchivedItem>;

QHash<TaskId, FoundEntry> entriesOf(const Archive& archive) {
    QHash<TaskId, FoundEntry> found;
    for (const ArchiveDay& day : archive) {
        for (const ArchivedItem& entry : day.items)
            found.insert(entry.id, {day.date, &entry});
    }
    return found;
}

// The same for an archive entry that one side moved to another day (no operation here does;
// another program may). Days left without entries go.
void keepEntriesInOneDay(Archive& merged, const Archive& base, const Archive& ours,
                         const Archive& theirs, MergeSide newer) {
    QHash<TaskId, QList<DayKey>> days;
    for (const ArchiveDay& day : std::as_const(merged)) {
        for (const ArchivedItem& entry : day.items)
            days[entry.id].append(day.date);
    }
    days.removeIf([](const auto& it) { return it.value().size() < 2; });
    if (days.isEmpty())
        return;

    const QHash<TaskId, FoundEntry> inBase = entriesOf(base);
    const QHash<TaskId, FoundEntry> inOurs = entriesOf(ours);
    const QHash<TaskId, FoundEntry> inTheirs = entriesOf(theirs);
    QHash<TaskId, std::pair<DayKey, ArchivedItem>> kept;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        kept.insert(it.key(),
                    settled(it.value(), lookUp(inBase, it.key()), lookUp(inOurs, it.key()),
                            lookUp(inTheirs, it.key()), newer, mergeEntry));

    Archive result;
    result.reserve(merged.size());
    for (ArchiveDay& day : merged) {
        const bool touched =
            std::any_of(day.items.cbegin(), day.items.cend(),
                        [&](const ArchivedItem& e) { return kept.contains(e.id); });
        if (!touched) {
            result.append(std::move(day));
            continue;
        }
        ArchiveDay next{day.date, {}};
        for (const ArchivedItem& entry : std::as_const(day.items)) {
            const auto it = kept.constFind(entry.id);
            if (it == kept.cend())
                next.items.append(entry);
            else if (it->first == day.date)
                next.items.append(it->second);
        }
        if (!next.items.isEmpty())
            result.append(std::move(next));
    }
    merged = std::move(result);
}

} // namespace

DayLists mergeDayLists(const DayLists& base, const DayLists& ours, const DayLists& theirs,
                       MergeSide newer) {
    DayLists merged;
    merged.items = mergeRecords(base.items, ours.items, theirs.items, newer, idOf, mergeTask);
    merged.tomorrow =
        mergeRecords(base.tomorrow, ours.tomorrow, theirs.tomorrow, newer, idOf, mergeTask);
    merged.scheduled = mergeRecords(base.scheduled, ours.scheduled, theirs.scheduled, newer,
                                    scheduledIdOf, mergeScheduled);
    merged.archive = mergeKeyed(
        base.archive, ours.archive, theirs.archive, newer,
        [](const ArchiveDay& day) { return day.date; },
        [newer](const ArchiveDay* b, const ArchiveDay* o, const ArchiveDay* t) {
            return mergeDay(b, o, t, newer);
        });
    keepTasksInOnePlace(merged, base, ours, theirs, newer);
    keepEntriesInOneDay(merged.archive, base.archive, ours.archive, theirs.archive, newer);
    std::stable_partition(merged.items.begin(), merged.items.end(),
                          [](const TodoItem& item) { return item.pinnedTop; });
    return merged;
}

} // namespace wendle
