#include "model/find_by_id.h"
#include "platform/scheduler.h"
#include "store/store.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr int sweepDelayMs = 900;
constexpr int leavePhaseMs = 320; // the views' 0.28 s ease-in fits inside it

} // namespace

void Store::scheduleCompletedSweep() {
    if (m_loading || m_suppressUndo)
        return;
    for (const TodoItem& item : std::as_const(m_items)) {
        if (!item.done || m_pendingArchive.contains(item.id) || (item.repeats && item.clearedToday))
            continue;
        const TaskId id = item.id;
        m_pendingArchive.insert(id);
        // The store is the context: destroying it drops the pending phases.
        m_services.scheduler->after(sweepDelayMs, this, [this, id] { sweepFirstPhase(id); });
    }
}

void Store::sweepFirstPhase(const TaskId& id) {
    const TodoItem* item = findById(m_items, id);
    if (!item || !item->done) {
        m_pendingArchive.remove(id);
        return;
    }
    if (m_services.reduceMotion && m_services.reduceMotion()) {
        m_pendingArchive.remove(id);
        sweepCompleted(id);
        return;
    }
    QSet<TaskId> leaving = m_sweepingIDs;
    leaving.insert(id);
    setSweepingIDs(std::move(leaving));
    m_services.scheduler->after(leavePhaseMs, this, [this, id] { sweepSecondPhase(id); });
}

void Store::sweepSecondPhase(const TaskId& id) {
    m_pendingArchive.remove(id);
    QSet<TaskId> leaving = m_sweepingIDs;
    leaving.remove(id);
    setSweepingIDs(std::move(leaving));
    const TodoItem* item = findById(m_items, id);
    if (item && item->done)
        sweepCompleted(id);
}

void Store::sweepCompleted(const TaskId& id) {
    const TodoItem* found = findById(m_items, id);
    if (!found)
        return;
    const TodoItem item = *found;
    const SaveBatch batch(*this);
    TodoList list = m_items;
    if (item.repeats) {
        // Stays in place, ticked, hidden for the rest of the day.
        for (TodoItem& t : list) {
            if (t.id == id)
                t.clearedToday = true;
        }
    } else {
        list.removeIf([&](const TodoItem& t) { return t.id == id; });
    }
    setItems(std::move(list));
    addToTodayArchive({QUuid::createUuid(), item.text, true, item.notes});
}

void Store::addToTodayArchive(const ArchivedItem& entry) {
    if (!haveArchive())
        return;
    Archive archive = m_archive;
    if (!archive.isEmpty() && archive.first().date == m_storedDate)
        archive.first().items.append(entry);
    else
        archive.prepend({m_storedDate, {entry}});
    setArchive(std::move(archive));
}

} // namespace wendle
