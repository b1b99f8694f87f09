#pragma once

#include "model/todo_item.h"
#include "views/common/leaf_accessible.h"

#include <QAccessible>
#include <QPointer>

namespace wendle {

class TaskListAccessible;
class TaskListView;

// One task of today's list for assistive technology: a list item named by the task's text,
// described by its notes and marks, selectable, checked when done. Its children are the tick
// control and, while the task is edited in place, its row with the open field. It has
// no widget of its own: rows are widgets only while near the visible part.
class TaskItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TaskItemAccessible(TaskListView* list, const TaskId& id);
    ~TaskItemAccessible() override;

    const TaskId& id() const { return m_id; }
    // The tick control, made on first use.
    QAccessibleInterface* tick() const;

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // The task as the list shows it now; none once it has left the list.
    const TodoItem* task() const;

private:
    TaskListAccessible* listAccessible() const;
    int row() const; // -1 once the task has left the list
    QAccessibleInterface* editedRow() const;

    QPointer<TaskListView> m_list;
    TaskId m_id;
    mutable QAccessible::Id m_tick = 0;
    mutable int m_row = -1; // where the task was last found
};

// The tick control of a task: a check box, checked when the task is done, named for the task;
// its action ticks or unticks that task alone.
class TickAccessible : public LeafAccessible {
public:
    explicit TickAccessible(TaskItemAccessible* item)
        : m_item(item) {}

    // QAccessibleInterface
    bool isValid() const override { return m_item->isValid(); }
    QWindow* window() const override { return m_item->window(); }
    QAccessibleInterface* parent() const override { return m_item; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TaskItemAccessible* m_item; // owns this one
};

} // namespace wendle
