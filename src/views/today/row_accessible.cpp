#include "views/today/row_accessible.h"

#include "views/common/inline_editor.h"
#include "views/today/row_view.h"
#include "views/today/task_item_accessible.h"
#include "views/today/task_list_accessible.h"
#include "views/today/task_list_view.h"

namespace wendle {

RowAccessible::RowAccessible(RowView* row)
    : QAccessibleWidget(row, QAccessible::Grouping) {}

RowView* RowAccessible::row() const {
    return static_cast<RowView*>(widget());
}

QWidget* RowAccessible::openField() const {
    const RowView* view = row();
    if (view->inputs().editing)
        return view->titleEditor();
    if (view->inputs().noteEditing)
        return view->noteEditor();
    return nullptr;
}

// The task's item; a row whose task has left the list has only the list above it.
QAccessibleInterface* RowAccessible::parent() const {
    if (auto* list = qobject_cast<TaskListView*>(row()->parentWidget())) {
        auto* items = static_cast<TaskListAccessible*>(QAccessible::queryAccessibleInterface(list));
        if (TaskItemAccessible* item = items->item(row()->id()))
            return item;
    }
    return QAccessibleWidget::parent();
}

int RowAccessible::childCount() const {
    return openField() ? 1 : 0;
}

QAccessibleInterface* RowAccessible::child(int index) const {
    QWidget* field = index == 0 ? openField() : nullptr;
    return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
}

int RowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && child == RowAccessible::child(0) ? 0 : -1;
}

} // namespace wendle
