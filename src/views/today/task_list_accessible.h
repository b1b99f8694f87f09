#pragma once

#include "model/todo_item.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QSet>

#include <optional>

namespace wendle {

class TaskListView;
class TaskItemAccessible;

// Today's list as assistive technology sees it, the way Qt's own item views show theirs: a
// list (with the table interface for its selection) whose children are one list item for each
// shown task, whether or not its row is a widget now. The items are made when first asked for
// and live until their task leaves the list, so that a screen reader keeps hold of them.
class TaskListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TaskListAccessible(TaskListView* list);
    ~TaskListAccessible() override;

    TaskListView* list() const;

    // Tells assistive technology what changed since the last call: tasks that came and went,
    // were renamed, redescribed, ticked or unticked, selection and the keyboard's place.
    void announceChanges();
    // The keyboard focus moved between widgets: Qt tells the window's focus then, which a task
    // that has the keyboard takes back on the next turn.
    void focusMoved();

    // The item of a shown task, made if need be; null for a task that is not shown. A row
    // where the task may be is tried first.
    TaskItemAccessible* item(const TaskId& id, int hint = -1);
    // -1 for a task that is not shown. A row where the task was lately is tried first.
    int rowOf(const TaskId& id, int hint = -1);
    bool isSelected(const TaskId& id) const;
    // Whether the keyboard is on the list's lead rather than in a field or elsewhere.
    bool hasKeyboard() const;
    std::optional<TaskId> keyboardTask() const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: one column, a row for each task.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override { return 1; }
    int rowCount() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    void forget(const TaskId& id);
    void announceItems();
    void announceChange(const TodoItem& was, const TodoItem& now, bool relabelled);
    void announceComings(const QList<TaskId>& arrived, const QList<TaskId>& left);
    void announceSelection();
    void syncIndex();

    QHash<TaskId, QAccessible::Id> m_items; // the items made so far
    QHash<TaskId, int> m_rows;              // of each shown task, as of m_indexedRevision
    quint64 m_indexedRevision = 0;
    bool m_indexed = false;
    // What was last told.
    TodoList m_seen; // the shown tasks, in list order
    quint64 m_seenRevision = 0;
    QString m_seenLang;
    QSet<TaskId> m_seenSelection;
    std::optional<TaskId> m_seenKeyboard;
};

} // namespace wendle
