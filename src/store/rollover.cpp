#include "store/store.h"

namespace wendle {

namespace {

ArchivedItem filedEntry(const TodoItem& item, bool completed) {
    return {QUuid::createUuid(), item.text, completed, item.notes};
}

} // namespace

void Store::rolloverIfNeeded() {
    const DayKey today = todayKey();
    // Only equality counts: a clock set back closes the day as well.
    if (today == m_storedDate)
        return;
    const DayKey closed = m_storedDate;
    backupIfNeeded(closed);
    m_suppressUndo = true;
    // One write at the end: the file goes from the closed day to the new one in one step, and a
    // crash half-way cannot leave the closed day's tasks both filed and still on its list.
    const SaveBatch batch(*this);

    QList<ArchivedItem> filed;
    TodoList remaining;
    for (const TodoItem& item : std::as_const(m_items)) {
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
    if (!filed.isEmpty()) {
        Archive archive = m_archive;
        if (!archive.isEmpty() && archive.first().date == closed)
            archive.first().items.append(filed);
        else
            archive.prepend({closed, filed});
        setArchive(std::move(archive));
    }

    m_storedDate = today;

    ScheduledList due;
    ScheduledList later;
    for (const ScheduledItem& entry : std::as_const(m_scheduled))
        (entry.date <= today ? due : later).append(entry);
    setScheduled(std::move(later));

    TodoList arrived;
    for (const ScheduledItem& entry : std::as_const(due)) {
        if (entry.item.pinnedTop)
            arrived.append(entry.item);
    }
    arrived.append(remaining);
    arrived.append(m_tomorrow);
    for (const ScheduledItem& entry : std::as_const(due)) {
        if (!entry.item.pinnedTop)
            arrived.append(entry.item);
    }
    setItems(std::move(arrived));
    setTomorrow({});

    m_suppressUndo = false;
    m_undoStack.clear();
    m_redoStack.clear();
}

} // namespace wendle
