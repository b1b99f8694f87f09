#include "language/calendar.h"
#include "model/find_by_id.h"
#include "model/visibility.h"
#include "store/store.h"

#include <QSet>

#include <algorithm>

namespace wendle {

namespace {

QSet<TaskId> idSet(const QList<TaskId>& ids) {
    return QSet<TaskId>(ids.begin(), ids.end());
}

void appendNoteLines(QStringList& lines, const QStringList& notes) {
    for (const QString& note : notes) {
        if (!note.isEmpty())
            lines.append(u"   " + note);
    }
}

} // namespace

void Store::placeOnList(TodoList& list, TodoItem item) {
    if (item.pinnedTop)
        list.prepend(std::move(item));
    else
        list.append(std::move(item));
}

void Store::setDone(const QList<TaskId>& ids, bool done) {
    const QSet<TaskId> wanted = idSet(ids);
    TodoList list = m_items;
    for (TodoItem& item : list) {
        if (wanted.contains(item.id))
            item.done = done;
    }
    setItems(std::move(list));
}

void Store::setHighlight(const QList<TaskId>& ids, bool highlighted) {
    const QSet<TaskId> wanted = idSet(ids);
    TodoList list = m_items;
    for (TodoItem& item : list) {
        if (wanted.contains(item.id))
            item.highlighted = highlighted;
    }
    setItems(std::move(list));
}

void Store::removeMany(const QList<TaskId>& ids) {
    const QSet<TaskId> wanted = idSet(ids);
    TodoList list = m_items;
    list.removeIf([&](const TodoItem& item) { return wanted.contains(item.id); });
    setItems(std::move(list));
}

void Store::tomorrowMany(const QList<TaskId>& ids) {
    const QSet<TaskId> wanted = idSet(ids);
    TodoList kept;
    TodoList moved;
    for (const TodoItem& item : std::as_const(m_items)) {
        if (!wanted.contains(item.id)) {
            kept.append(item);
            continue;
        }
        TodoItem copy = item;
        copy.done = false;
        moved.append(std::move(copy));
    }
    const SaveBatch batch(*this);
    setItems(std::move(kept));
    TodoList tomorrow = m_tomorrow;
    tomorrow.append(std::move(moved));
    setTomorrow(std::move(tomorrow));
}

void Store::togglePinTop(const TaskId& id) {
    const qsizetype index = indexOfId(m_items, id);
    if (index < 0)
        return;
    TodoList list = m_items;
    TodoItem item = list.takeAt(index);
    item.pinnedTop = !item.pinnedTop;
    if (item.pinnedTop) {
        list.prepend(std::move(item));
    } else {
        const auto firstUnpinned = std::find_if(list.cbegin(), list.cend(),
                                                [](const TodoItem& t) { return !t.pinnedTop; });
        list.insert(firstUnpinned - list.cbegin(), std::move(item));
    }
    setItems(std::move(list));
}

void Store::moveItem(const TaskId& id, const TaskId& before) {
    const qsizetype from = indexOfId(m_items, id);
    const qsizetype to = indexOfId(m_items, before);
    if (from < 0 || to < 0 || from == to)
        return;
    TodoList list = m_items;
    // Ends at the target's former place: after it when coming from above, before it from below.
    list.move(from, to);
    setItems(std::move(list));
}

void Store::moveToEnd(const TaskId& id) {
    const qsizetype index = indexOfId(m_items, id);
    if (index < 0)
        return;
    TodoList list = m_items;
    list.move(index, list.size() - 1);
    setItems(std::move(list));
}

void Store::moveBy(const TaskId& id, int offset) {
    const bool weekend = isWeekendToday();
    QList<qsizetype> visible;
    qsizetype position = -1;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (!isVisibleToday(m_items[i], weekend))
            continue;
        if (m_items[i].id == id)
            position = visible.size();
        visible.append(i);
    }
    if (position < 0)
        return;
    const qsizetype target = position + offset;
    if (target < 0 || target >= visible.size())
        return;
    TodoList list = m_items;
    list.swapItemsAt(visible[position], visible[target]);
    setItems(std::move(list));
}

QString Store::dayAsText() const {
    const QDateTime moment = now();
    QStringList lines{calendar::formatSkeleton(calendar::localDate(moment), u"EEEEdMMMM")};
    const bool weekend = isWeekendToday();
    for (const TodoItem& item : m_items) {
        if (!isVisibleToday(item, weekend))
            continue;
        lines.append((item.done ? u"\u2713 " : u"\u25CB ") + item.text);
        appendNoteLines(lines, item.notes);
    }
    if (const std::optional<ArchiveDay> newest = newestArchiveDay();
        newest && newest->date == m_storedDate) {
        for (const ArchivedItem& entry : newest->items) {
            if (!entry.completed)
                continue;
            lines.append(u"\u2713 " + entry.text);
            appendNoteLines(lines, entry.notes);
        }
    }
    return lines.join(u'\n');
}

} // namespace wendle
