#pragma once

#include "model/todo_item.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace wendle {

// Which tasks of the today list and of the archive are selected, and which title or note is
// being edited in place. The sets may name tasks that are no longer shown.
class SelectionModel : public QObject {
    Q_OBJECT

public:
    using OptionalId = std::optional<TaskId>;

    explicit SelectionModel(QObject* parent = nullptr);

    const QSet<TaskId>& selection() const { return m_selection; }
    const OptionalId& editingID() const { return m_editingID; }
    const OptionalId& noteEditingID() const { return m_noteEditingID; }
    int noteEditingIndex() const { return m_noteEditingIndex; }
    const OptionalId& anchorID() const { return m_anchorID; }
    const OptionalId& leadID() const { return m_leadID; }
    const QSet<TaskId>& archiveSelection() const { return m_archiveSelection; }
    const OptionalId& archiveAnchorID() const { return m_archiveAnchorID; }
    const OptionalId& archiveLeadID() const { return m_archiveLeadID; }

    void setSelection(const QSet<TaskId>& selection);
    void setEditingID(const OptionalId& id);
    void setNoteEditingID(const OptionalId& id);
    void setNoteEditingIndex(int index);
    void setAnchorID(const OptionalId& id) { m_anchorID = id; }
    void setLeadID(const OptionalId& id) { m_leadID = id; }
    void setArchiveSelection(const QSet<TaskId>& selection);
    void setArchiveAnchorID(const OptionalId& id) { m_archiveAnchorID = id; }
    void setArchiveLeadID(const OptionalId& id) { m_archiveLeadID = id; }

    // The selection becomes id alone, which is also the anchor and the lead.
    void selectOnly(const TaskId& id);

    // True for a moment after the keyboard moves the in-place editing between fields.
    bool hopping() const { return m_hopping; }
    void setHopping(bool hopping) { m_hopping = hopping; }

Q_SIGNALS:
    // The published fields announce each change after storing it; the editing signals carry the
    // value they replaced.
    void selectionChanged();
    void editingIDChanged(const std::optional<QUuid>& previous);
    void noteEditingIDChanged(const std::optional<QUuid>& previous);
    void noteEditingIndexChanged(int index);
    void archiveSelectionChanged();

private:
    QSet<TaskId> m_selection;
    OptionalId m_editingID;
    OptionalId m_noteEditingID;
    int m_noteEditingIndex = 0;
    OptionalId m_anchorID;
    OptionalId m_leadID;
    QSet<TaskId> m_archiveSelection;
    OptionalId m_archiveAnchorID;
    OptionalId m_archiveLeadID;
    bool m_hopping = false;
};

} // namespace wendle
