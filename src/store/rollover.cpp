#include "store/day_rollover.h"
#include "store/store.h"

namespace wendle {

namespace {

ArchivedItem filedEntry(const TodoItem& item, bool completed) {
    return {QUuid::createUuid(), item.text, completed, item.notes};
}

} // namespace

DayLists rolledOver(const DayLists& day, const DayKey& closed, const DayKey& today) {
    DayLists next;
    QList<ArchivedItem> filed;
    TodoList remaining;
    for (const TodoItem& item : day.items) {
        if (item.repeats) {
            if (item.done && !item.clearedToday)
                filed.append(filedEntry(item, true));
            TodoItem back = item;
            back.done = false;
            back.clearedToday = false;
            remaining.append(std::move(back));
        } else if (item.done) {
            filed.append(filedEntry(item, true));
        } else if (item.pinnedTop) {
            remaining.append(item);
        } else {
            filed.append(filedEntry(item, false));
        }
    }
    next.archive = day.archive;
    if (!filed.isEmpty()) {
        if (!next.archive.isEmpty() && next.archive.first().date == closed)
            next.archive.first().items.append(filed);
        else
            next.archive.prepend({closed, filed});
    }

    ScheduledList due;
    for (const ScheduledItem& entry : day.scheduled)
        (entry.date <= today ? due : next.scheduled).append(entry);

    for (const ScheduledItem& entry : std::as_const(due)) {
        if (entry.item.pinnedTop)
            next.items.append(entry.item);
    }
    next.items.append(remaining);
    next.items.append(day.tomorrow);
    for (const ScheduledItem& entry : std::as_const(due)) {
        if (!entry.item.pinnedTop)
            next.items.append(entry.item);
    }
    return next;
}

void Store::rolloverIfNeeded() {
    const DayKey today = todayKey();
    // Only equality counts: a clock set back closes the day as well. But a day taken from
    // another program's file, written where the next day has begun, waits for this clock.
    if (today == m_storedDate || (m_storedDateAhead && today < m_storedDate))
        return;
    if (!haveArchive())
        return;
    m_storedDateAhead = false;
    const DayKey closed = m_storedDate;
    backupIfNeeded(closed);
    m_suppressUndo = true;
    // One write at the end: the file goes from the closed day to the new one in one step, and a
    // crash half-way cannot leave the closed day's tasks both filed and still on its list.
    const SaveBatch batch(*this);

    DayLists next = rolledOver(snapshot(), closed, today);
    if (next.archive != m_archive)
        setArchive(std::move(next.archive));
    m_storedDate = today;
    setScheduled(std::move(next.scheduled));
    setItems(std::move(next.items));
    setTomorrow({});

    m_suppressUndo = false;
    m_undoStack.clear();
    m_redoStack.clear();
}

} // namespace wendle
