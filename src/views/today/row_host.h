#pragma once

#include "model/todo_item.h"

#include <QDateTime>
#include <Qt>

class QMimeData;
class QWidget;

namespace wendle {

class SelectionModel;

// What a task row asks of the list it sits in. Actions that may reach several selected tasks
// are decided here, not in the row.
class RowHost {
public:
    virtual ~RowHost() = default;

    // The row's two-way binding: the task is stored at its place in today's list.
    virtual void writeItem(const TodoItem& item) = 0;

    virtual void deleteTargets(const TaskId& id) = 0;
    virtual void tomorrowTargets(const TaskId& id) = 0;
    virtual void toggleTargets(const TaskId& id) = 0;
    virtual void highlightTargets(const TaskId& id) = 0;
    virtual void pin(const TaskId& id) = 0;
    virtual void sendToDay(const TaskId& id, const DayKey& day) = 0;

    // Gestures on the row.
    virtual void rowClicked(const TaskId& id, Qt::KeyboardModifiers modifiers) = 0;
    virtual void rowDoubleClicked(const TaskId& id) = 0;
    virtual void rowDragStarted(const TaskId& id, QWidget* source) = 0;
    virtual void rowDropEntered(const TaskId& target) = 0;
    virtual void rowDropPerformed() = 0;

    virtual SelectionModel& selection() = 0;
    virtual QDateTime now() const = 0;
    virtual bool animate() const = 0;
};

} // namespace wendle
