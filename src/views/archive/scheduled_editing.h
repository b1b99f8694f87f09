#pragma once

#include "model/todo_item.h"

#include <QObject>

#include <optional>

namespace wendle {

class Store;

// The in-place editing of scheduled tasks in the archive pane: which title or note line is
// open, what it holds, and the walk between a title and its note lines. At most one field is
// open; opening one closes the other without saving it. Saving goes through the store.
class ScheduledEditing : public QObject {
    Q_OBJECT

public:
    explicit ScheduledEditing(Store& store, QObject* parent = nullptr);

    const std::optional<TaskId>& editingScheduledID() const { return m_editingScheduledID; }
    const QString& scheduledDraft() const { return m_scheduledDraft; }
    const std::optional<TaskId>& editingScheduledNoteID() const { return m_editingScheduledNoteID; }
    const std::optional<int>& editingScheduledNoteIndex() const {
        return m_editingScheduledNoteIndex;
    }
    const QString& scheduledNoteDraft() const { return m_scheduledNoteDraft; }

    // Typing in the open field.
    void setScheduledDraft(const QString& text);
    void setScheduledNoteDraft(const QString& text);

    void beginScheduledEdit(const ScheduledItem& entry);
    void commitScheduledEdit(const TaskId& id);
    // Escape: the title field closes and nothing is saved.
    void cancelScheduledEdit();
    void walkDownFromScheduledTask(const TaskId& id);

    void beginScheduledNote(const TaskId& id, int index, const QString& text);
    void beginScheduledNoteEdit(const ScheduledItem& entry, int index);
    void commitScheduledNoteEdit(const TaskId& id, int index);
    // Escape: the note field closes; a line just added stays, empty.
    void cancelScheduledNoteEdit();
    void walkDownFromScheduledNote(const TaskId& id, int index);
    void walkUpFromScheduledNote(const TaskId& id, int index);

    // "Add note": a new empty line, opened for typing; nothing at ten notes.
    void addNote(const TaskId& id);

    // The focus left a field; the field that is open is saved.
    void titleFocusLost(const TaskId& id);
    void noteFocusLost(const TaskId& id, int index);

    // Everything closed, nothing saved: the pane is shown afresh.
    void reset();
    // The open field closes, with nothing saved, when its entry is gone from the store.
    void closeVanished();

Q_SIGNALS:
    // A field opened, closed or moved to another line.
    void fieldsChanged();
    // The open field should take the keyboard focus (on the next turn).
    void focusRequested();

private:
    std::optional<ScheduledItem> find(const TaskId& id) const;

    Store& m_store;
    std::optional<TaskId> m_editingScheduledID;
    QString m_scheduledDraft;
    std::optional<TaskId> m_editingScheduledNoteID;
    std::optional<int> m_editingScheduledNoteIndex;
    QString m_scheduledNoteDraft;
};

} // namespace wendle
