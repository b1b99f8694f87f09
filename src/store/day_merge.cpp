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

// Where a task is: today's list, the tomorrow list, or inside one scheduled entry.
struct Place {
    enum class List { items, tomorrow, scheduled } list;
    TaskId entry; // the scheduled entry

    friend bool operator==(const Place&, const Place&) = default;
};

struct Found {
    Place place;
    const TodoItem* task;
};

QHash<TaskId, Found> tasksOf(const DayLists& lists) {
    QHash<TaskId, Found> found;
    for (const TodoItem& item : lists.items)
        found.insert(item.id, {{Place::List::items, {}}, &item});
    for (const TodoItem& item : lists.tomorrow)
        found.insert(item.id, {{Place::List::tomorrow, {}}, &item});
    for (const ScheduledItem& entry : lists.scheduled)
        found.insert(entry.item.id, {{Place::List::scheduled, entry.id}, &entry.item});
    return found;
}

// The list merges keep a task wherever a side changed or added it, so a task moved on one side
// and changed on the other is in two places: it stays in the one it was moved to.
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

    const QHash<TaskId, Found> inBase = tasksOf(base);
    const QHash<TaskId, Found> inOurs = tasksOf(ours);
    const QHash<TaskId, Found> inTheirs = tasksOf(theirs);
    QHash<TaskId, std::pair<Place, TodoItem>> kept;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        const auto b = inBase.constFind(it.key());
        const auto o = inOurs.constFind(it.key());
        const auto t = inTheirs.constFind(it.key());
        const bool hasBase = b != inBase.cend();
        const bool hasOurs = o != inOurs.cend();
        const bool hasTheirs = t != inTheirs.cend();
        const TodoItem* baseTask = hasBase ? b->task : nullptr;
        Place place = it.value().first();
        TodoItem task = hasOurs ? *o->task : *t->task;
        if (hasOurs && hasTheirs) {
            const bool oursMoved = !hasBase || o->place != b->place;
            const bool theirsMoved = !hasBase || t->place != b->place;
            if (oursMoved && theirsMoved && o->place != t->place)
                place = newer == MergeSide::ours ? o->place : t->place;
            else
                place = oursMoved ? o->place : t->place;
            task = mergeTask(baseTask, *o->task, *t->task, newer);
        } else {
            place = hasOurs ? o->place : t->place;
        }
        if (!it.value().contains(place))
            place = it.value().first();
        kept.insert(it.key(), {place, std::move(task)});
    }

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
    std::stable_partition(merged.items.begin(), merged.items.end(),
                          [](const TodoItem& item) { return item.pinnedTop; });
    return merged;
}

} // namespace wendle
