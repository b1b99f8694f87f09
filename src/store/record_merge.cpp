#include "store/record_merge.h"

#include <QSet>

namespace wendle {

namespace {

template <typename V> V pick(const V* base, const V& ours, const V& theirs, MergeSide newer) {
    if (const V* whole = takeWhole(base, ours, theirs))
        return *whole;
    return newer == MergeSide::ours ? ours : theirs;
}

template <typename Record, typename V> const V* field(const Record* record, V Record::*member) {
    return record ? &(record->*member) : nullptr;
}

// The merged text, and the notes with the text that lost a conflict added as a line.
template <typename Record>
void mergeText(const Record* base, const Record& ours, const Record& theirs, MergeSide newer,
               Record& merged) {
    merged.text = pick(field(base, &Record::text), ours.text, theirs.text, newer);
    const bool conflict = ours.text != theirs.text &&
                          !(base && (ours.text == base->text || theirs.text == base->text));
    if (!conflict)
        return;
    const QString& other = newer == MergeSide::ours ? theirs.text : ours.text;
    if (!other.isEmpty() && !merged.notes.contains(other))
        merged.notes.append(other);
}

} // namespace

QStringList mergeNotes(const QStringList* base, const QStringList& ours,
                       const QStringList& theirs) {
    if (const QStringList* whole = takeWhole(base, ours, theirs))
        return *whole;
    const QSet<QString> inBase =
        base ? QSet<QString>(base->cbegin(), base->cend()) : QSet<QString>();
    const QSet<QString> inOurs(ours.cbegin(), ours.cend());
    const QSet<QString> inTheirs(theirs.cbegin(), theirs.cend());
    QStringList merged;
    for (const QString& line : ours) {
        if (!inBase.contains(line) || inTheirs.contains(line))
            merged.append(line);
    }
    for (const QString& line : theirs) {
        if (!inBase.contains(line) && !inOurs.contains(line))
            merged.append(line);
    }
    return merged;
}

TodoItem mergeTask(const TodoItem* base, const TodoItem& ours, const TodoItem& theirs,
                   MergeSide newer) {
    if (const TodoItem* whole = takeWhole(base, ours, theirs))
        return *whole;
    TodoItem merged;
    merged.id = ours.id;
    merged.done = pick(field(base, &TodoItem::done), ours.done, theirs.done, newer);
    merged.repeats = pick(field(base, &TodoItem::repeats), ours.repeats, theirs.repeats, newer);
    merged.pinnedTop =
        pick(field(base, &TodoItem::pinnedTop), ours.pinnedTop, theirs.pinnedTop, newer);
    merged.schedule = pick(field(base, &TodoItem::schedule), ours.schedule, theirs.schedule, newer);
    merged.highlighted =
        pick(field(base, &TodoItem::highlighted), ours.highlighted, theirs.highlighted, newer);
    merged.clearedToday =
        pick(field(base, &TodoItem::clearedToday), ours.clearedToday, theirs.clearedToday, newer);
    merged.notes = mergeNotes(field(base, &TodoItem::notes), ours.notes, theirs.notes);
    mergeText(base, ours, theirs, newer, merged);
    return merged;
}

ArchivedItem mergeEntry(const ArchivedItem* base, const ArchivedItem& ours,
                        const ArchivedItem& theirs, MergeSide newer) {
    if (const ArchivedItem* whole = takeWhole(base, ours, theirs))
        return *whole;
    ArchivedItem merged;
    merged.id = ours.id;
    merged.completed =
        pick(field(base, &ArchivedItem::completed), ours.completed, theirs.completed, newer);
    merged.notes = mergeNotes(field(base, &ArchivedItem::notes), ours.notes, theirs.notes);
    mergeText(base, ours, theirs, newer, merged);
    return merged;
}

ScheduledItem mergeScheduled(const ScheduledItem* base, const ScheduledItem& ours,
                             const ScheduledItem& theirs, MergeSide newer) {
    if (const ScheduledItem* whole = takeWhole(base, ours, theirs))
        return *whole;
    ScheduledItem merged;
    merged.id = ours.id;
    merged.date = pick(field(base, &ScheduledItem::date), ours.date, theirs.date, newer);
    merged.item = mergeTask(field(base, &ScheduledItem::item), ours.item, theirs.item, newer);
    return merged;
}

} // namespace wendle
