#include "language/date_token.h"
#include "model/find_by_id.h"
#include "store/store.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr qsizetype noteLimit = 10;

bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// Spaces and tabs only: a line break inside an edited text is kept.
QString trimHorizontal(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Drops the entries whose identifier is in ids and the days left empty. Days without such an
// entry keep their shared entry list, so the day file encoder can reuse their encoded form.
Archive withoutEntries(const Archive& archive, const QSet<TaskId>& ids,
                       QList<ArchivedItem>* taken) {
    Archive result;
    result.reserve(archive.size());
    for (const ArchiveDay& day : archive) {
        const bool touched = std::any_of(day.items.cbegin(), day.items.cend(),
                                         [&](const ArchivedItem& e) { return ids.contains(e.id); });
        if (!touched) {
            result.append(day);
            continue;
        }
        ArchiveDay kept{day.date, {}};
        for (const ArchivedItem& entry : day.items) {
            if (!ids.contains(entry.id))
                kept.items.append(entry);
            else if (taken)
                taken->append(entry);
        }
        if (!kept.items.isEmpty())
            result.append(std::move(kept));
    }
    return result;
}

} // namespace

void Store::sortScheduledByDate(ScheduledList& list) {
    std::stable_sort(list.begin(), list.end(), [](const ScheduledItem& a, const ScheduledItem& b) {
        return a.date < b.date;
    });
}

std::optional<QList<ArchivePlace>> Store::archiveMatches(const QString& query) const {
    const QString trimmed = trimHorizontal(query);
    if (trimmed.isEmpty())
        return std::nullopt;
    return m_archiveSearch.matching(archive(), trimmed);
}

void Store::prepareArchiveSearch() const {
    m_archiveSearch.prepare(archive());
}

qsizetype Store::archivedCount(const QString& query) const {
    if (const auto places = archiveMatches(query))
        return places->size();
    qsizetype count = 0;
    for (const ArchiveDay& day : archive())
        count += day.items.size();
    return count;
}

QList<TaskId> Store::archivedIDsInOrder(const QString& query) const {
    const Archive& days = archive();
    QList<TaskId> ids;
    if (const auto places = archiveMatches(query)) {
        ids.reserve(places->size());
        for (const ArchivePlace& place : *places)
            ids.append(days[place.day].items[place.entry].id);
        return ids;
    }
    ids.reserve(archivedCount(query));
    for (const ArchiveDay& day : days) {
        for (const ArchivedItem& entry : day.items)
            ids.append(entry.id);
    }
    return ids;
}

void Store::removeArchived(const QSet<TaskId>& ids) {
    if (!haveArchive())
        return;
    setArchive(withoutEntries(m_archive, ids, nullptr));
}

void Store::bringBackMany(const QSet<TaskId>& ids) {
    if (!haveArchive())
        return;
    QList<ArchivedItem> taken;
    Archive archive = withoutEntries(m_archive, ids, &taken);
    TodoList items = m_items;
    for (const ArchivedItem& entry : std::as_const(taken))
        items.append(TodoItem::make(entry.text, entry.notes));
    const SaveBatch batch(*this);
    setArchive(std::move(archive));
    setItems(std::move(items));
}

void Store::sendToDay(TodoItem item, DayKey day) {
    const auto onList = [&](const TodoItem& t) { return t.id == item.id; };
    if (std::none_of(m_items.cbegin(), m_items.cend(), onList))
        return;
    const SaveBatch batch(*this);
    TodoList items = m_items;
    items.removeIf(onList);
    setItems(std::move(items));

    item.done = false;
    addScheduled(std::move(day), std::move(item));
}

void Store::addScheduled(DayKey day, TodoItem item) {
    const SaveBatch batch(*this);
    ScheduledList scheduled = m_scheduled;
    scheduled.append({QUuid::createUuid(), std::move(day), std::move(item)});
    setScheduled(scheduled);
    sortScheduledByDate(scheduled);
    setScheduled(std::move(scheduled));
}

void Store::removeScheduled(const TaskId& id) {
    ScheduledList scheduled = m_scheduled;
    scheduled.removeIf([&](const ScheduledItem& entry) { return entry.id == id; });
    setScheduled(std::move(scheduled));
}

void Store::editScheduled(const TaskId& id, const QString& text) {
    const qsizetype index = indexOfId(m_scheduled, id);
    if (index < 0)
        return;
    ScheduledList scheduled = m_scheduled;
    QString rest = text;
    if (const auto token = extractDateToken(text, now())) {
        rest = token->first;
        scheduled[index].date = token->second;
    }
    rest = trimHorizontal(rest);
    if (rest.isEmpty())
        scheduled.removeAt(index);
    else
        scheduled[index].item.text = rest;
    sortScheduledByDate(scheduled);
    setScheduled(std::move(scheduled));
}

std::optional<int> Store::addScheduledNote(const TaskId& id) {
    const qsizetype index = indexOfId(m_scheduled, id);
    if (index < 0 || m_scheduled[index].item.notes.size() >= noteLimit)
        return std::nullopt;
    ScheduledList scheduled = m_scheduled;
    QStringList& notes = scheduled[index].item.notes;
    notes.append(QString());
    const int added = int(notes.size() - 1);
    setScheduled(std::move(scheduled));
    return added;
}

void Store::editScheduledNote(const TaskId& id, int index, const QString& text) {
    const qsizetype entry = indexOfId(m_scheduled, id);
    if (entry < 0 || index < 0 || index >= m_scheduled[entry].item.notes.size())
        return;
    ScheduledList scheduled = m_scheduled;
    QStringList& notes = scheduled[entry].item.notes;
    const QString trimmed = trimHorizontal(text);
    if (trimmed.isEmpty())
        notes.removeAt(index);
    else
        notes[index] = trimmed;
    setScheduled(std::move(scheduled));
}

void Store::bringForward(const TaskId& id) {
    const qsizetype index = indexOfId(m_scheduled, id);
    if (index < 0)
        return;
    const SaveBatch batch(*this);
    ScheduledList scheduled = m_scheduled;
    TodoItem item = scheduled.takeAt(index).item;
    setScheduled(std::move(scheduled));

    item.done = false;
    TodoList items = m_items;
    placeOnList(items, std::move(item));
    setItems(std::move(items));
}

} // namespace wendle
