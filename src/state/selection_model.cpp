#include "state/selection_model.h"

#include <utility>

namespace wendle {

SelectionModel::SelectionModel(QObject* parent)
    : QObject(parent) {}

void SelectionModel::setSelection(const QSet<TaskId>& selection) {
    if (m_selection == selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

void SelectionModel::setEditingID(const OptionalId& id) {
    if (m_editingID == id)
        return;
    const OptionalId previous = std::exchange(m_editingID, id);
    Q_EMIT editingIDChanged(previous);
}

void SelectionModel::setNoteEditingID(const OptionalId& id) {
    if (m_noteEditingID == id)
        return;
    const OptionalId previous = std::exchange(m_noteEditingID, id);
    Q_EMIT noteEditingIDChanged(previous);
}

void SelectionModel::setNoteEditingIndex(int index) {
    if (m_noteEditingIndex == index)
        return;
    m_noteEditingIndex = index;
    Q_EMIT noteEditingIndexChanged(index);
}

void SelectionModel::setArchiveSelection(const QSet<TaskId>& selection) {
    if (m_archiveSelection == selection)
        return;
    m_archiveSelection = selection;
    Q_EMIT archiveSelectionChanged();
}

void SelectionModel::selectOnly(const TaskId& id) {
    m_anchorID = id;
    m_leadID = id;
    setSelection({id});
}

} // namespace wendle
