#pragma once

#include "views/common/view_context.h"
#include "views/today/row_host.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class QMimeData;

namespace wendle {

// The operations of the today window: which tasks a row action reaches (the selection, when
// the row acted on is selected, else that row alone), click selection, committing the entry
// field, the rows' binding, and reordering by drag and drop.
class TodayActions : public QObject, public RowHost {
    Q_OBJECT

public:
    explicit TodayActions(const ViewContext& context, QObject* parent = nullptr);

    // The selection when it holds id, else id alone; in no particular order.
    QList<TaskId> targetIDs(const TaskId& id) const;

    // Click selection: Ctrl adds or removes one task, Shift selects the run from the anchor.
    // Every click also takes the keyboard focus away from the entry field and any editor.
    void select(const TaskId& id, Qt::KeyboardModifiers modifiers);

    // Hands the entry to the store unless it is blank.
    void commitDraft(const QString& draft, bool toTomorrow);

    // Ticks the first task with exactly this text.
    void tickDemo(const QString& text);

    // The task whose row is being dragged.
    const std::optional<TaskId>& draggingID() const { return m_draggingID; }
    void setDraggingID(const std::optional<TaskId>& id) { m_draggingID = id; }
    // The widget that starts drags; it outlives every row.
    void setDragSource(QWidget* source) { m_dragSource = source; }
    // A drop on the list outside any row.
    void dropOnList(const QMimeData* data);

    void writeItem(const TodoItem& item) override;
    void deleteTargets(const TaskId& id) override;
    void tomorrowTargets(const TaskId& id) override;
    void toggleTargets(const TaskId& id) override;
    void highlightTargets(const TaskId& id) override;
    void pin(const TaskId& id) override;
    void sendToDay(const TaskId& id, const DayKey& day) override;
    void rowClicked(const TaskId& id, Qt::KeyboardModifiers modifiers) override;
    void rowDoubleClicked(const TaskId& id) override;
    void rowDragStarted(const TaskId& id, QWidget* source) override;
    void rowDropEntered(const TaskId& target) override;
    void rowDropPerformed() override;
    SelectionModel& selection() override;
    QDateTime now() const override;
    bool animate() const override { return m_context.animate(); }

private:
    void removeFromSelection(const QList<TaskId>& ids);

    ViewContext m_context;
    std::optional<TaskId> m_draggingID;
    QPointer<QWidget> m_dragSource;
};

} // namespace wendle
