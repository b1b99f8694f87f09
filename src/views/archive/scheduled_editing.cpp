#include "views/archive/scheduled_editing.h"

#include "model/find_by_id.h"
#include "store/store.h"

#include <algorithm>

namespace wendle {

namespace {

bool isBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\t' || c.category() == QChar::Separator_Space;
    });
}

} // namespace

ScheduledEditing::ScheduledEditing(Store& store, QObject* parent)
    : QObject(parent)
    , m_store(store) {
    // Another program's version of the day file may have taken the entry away.
    connect(&store, &Store::reloaded, this, &ScheduledEditing::closeVanished);
}

std::optional<ScheduledItem> ScheduledEditing::find(const TaskId& id) const {
    if (const ScheduledItem* entry = findById(m_store.scheduled(), id))
        return *entry;
    return std::nullopt;
}

void ScheduledEditing::setScheduledDraft(const QString& text) {
    m_scheduledDraft = text;
}

void ScheduledEditing::setScheduledNoteDraft(const QString& text) {
    m_scheduledNoteDraft = text;
}

void ScheduledEditing::beginScheduledEdit(const ScheduledItem& entry) {
    m_scheduledDraft = entry.item.text;
    m_editingScheduledNoteID.reset();
    m_editingScheduledID = entry.id;
    Q_EMIT fieldsChanged();
    Q_EMIT focusRequested();
}

void ScheduledEditing::commitScheduledEdit(const TaskId& id) {
    if (m_editingScheduledID != id)
        return;
    m_editingScheduledID.reset();
    Q_EMIT fieldsChanged();
    m_store.editScheduled(id, m_scheduledDraft);
}

void ScheduledEditing::cancelScheduledEdit() {
    if (!m_editingScheduledID)
        return;
    m_editingScheduledID.reset();
    Q_EMIT fieldsChanged();
}

void ScheduledEditing::walkDownFromScheduledTask(const TaskId& id) {
    commitScheduledEdit(id);
    const std::optional<ScheduledItem> entry = find(id);
    if (!entry)
        return;
    if (!entry->item.notes.isEmpty()) {
        beginScheduledNote(id, 0, entry->item.notes.first());
        return;
    }
    if (const std::optional<int> index = m_store.addScheduledNote(id))
        beginScheduledNote(id, *index, QString());
}

void ScheduledEditing::beginScheduledNote(const TaskId& id, int index, const QString& text) {
    m_scheduledNoteDraft = text;
    m_editingScheduledID.reset();
    m_editingScheduledNoteIndex = index;
    m_editingScheduledNoteID = id;
    Q_EMIT fieldsChanged();
    Q_EMIT focusRequested();
}

void ScheduledEditing::beginScheduledNoteEdit(const ScheduledItem& entry, int index) {
    if (index < 0 || index >= entry.item.notes.size())
        return;
    beginScheduledNote(entry.id, index, entry.item.notes[index]);
}

void ScheduledEditing::commitScheduledNoteEdit(const TaskId& id, int index) {
    if (m_editingScheduledNoteID != id || m_editingScheduledNoteIndex != index)
        return;
    m_editingScheduledNoteID.reset();
    Q_EMIT fieldsChanged();
    m_store.editScheduledNote(id, index, m_scheduledNoteDraft);
}

void ScheduledEditing::cancelScheduledNoteEdit() {
    if (!m_editingScheduledNoteID)
        return;
    m_editingScheduledNoteID.reset();
    Q_EMIT fieldsChanged();
}

void ScheduledEditing::walkDownFromScheduledNote(const TaskId& id, int index) {
    const bool blank = isBlank(m_scheduledNoteDraft);
    commitScheduledNoteEdit(id, index);
    if (blank)
        return;
    const std::optional<ScheduledItem> entry = find(id);
    if (!entry)
        return;
    if (index + 1 < entry->item.notes.size()) {
        beginScheduledNote(id, index + 1, entry->item.notes[index + 1]);
        return;
    }
    if (const std::optional<int> added = m_store.addScheduledNote(id))
        beginScheduledNote(id, *added, QString());
}

void ScheduledEditing::walkUpFromScheduledNote(const TaskId& id, int index) {
    commitScheduledNoteEdit(id, index);
    const std::optional<ScheduledItem> entry = find(id);
    if (!entry)
        return;
    if (index == 0) {
        beginScheduledEdit(*entry);
        return;
    }
    const int previous = std::min(int(entry->item.notes.size()) - 1, index - 1);
    if (previous >= 0)
        beginScheduledNote(id, previous, entry->item.notes[previous]);
}

void ScheduledEditing::addNote(const TaskId& id) {
    if (const std::optional<int> index = m_store.addScheduledNote(id))
        beginScheduledNote(id, *index, QString());
}

void ScheduledEditing::titleFocusLost(const TaskId& id) {
    commitScheduledEdit(id);
}

void ScheduledEditing::noteFocusLost(const TaskId& id, int index) {
    commitScheduledNoteEdit(id, index);
}

void ScheduledEditing::reset() {
    const bool open = m_editingScheduledID || m_editingScheduledNoteID;
    m_editingScheduledID.reset();
    m_scheduledDraft.clear();
    m_editingScheduledNoteID.reset();
    m_editingScheduledNoteIndex.reset();
    m_scheduledNoteDraft.clear();
    if (open)
        Q_EMIT fieldsChanged();
}

void ScheduledEditing::closeVanished() {
    const auto gone = [this](const std::optional<TaskId>& id) { return id && !find(*id); };
    if (gone(m_editingScheduledID) || gone(m_editingScheduledNoteID))
        reset();
}

} // namespace wendle
