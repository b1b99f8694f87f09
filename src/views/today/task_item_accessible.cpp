#include "views/today/task_item_accessible.h"

#include "views/today/check_dot.h"
#include "views/today/row_view.h"
#include "views/today/task_accessible_texts.h"
#include "views/today/task_list_accessible.h"
#include "views/today/task_list_view.h"
#include "views/today/today_actions.h"

#include <QWidget>
#include <QWindow>

namespace wendle {

TaskItemAccessible::TaskItemAccessible(TaskListView* list, const TaskId& id)
    : m_list(list)
    , m_id(id) {}

TaskItemAccessible::~TaskItemAccessible() {
    if (m_tick)
        QAccessible::deleteAccessibleInterface(m_tick);
}

QAccessibleInterface* TaskItemAccessible::tick() const {
    if (!m_tick)
        m_tick = QAccessible::registerAccessibleInterface(
            new TickAccessible(const_cast<TaskItemAccessible*>(this)));
    return QAccessible::accessibleInterface(m_tick);
}

// An item stays valid while its list lives, also once its task has left, so that its leaving
// can still be told.
bool TaskItemAccessible::isValid() const {
    return m_list;
}

QWindow* TaskItemAccessible::window() const {
    return m_list ? m_list->QWidget::window()->windowHandle() : nullptr;
}

TaskListAccessible* TaskItemAccessible::listAccessible() const {
    return m_list ? static_cast<TaskListAccessible*>(QAccessible::queryAccessibleInterface(m_list))
                  : nullptr;
}

QAccessibleInterface* TaskItemAccessible::parent() const {
    return listAccessible();
}

// The task's row while one of its fields is open.
QAccessibleInterface* TaskItemAccessible::editedRow() const {
    RowView* view = m_list ? m_list->row(m_id) : nullptr;
    if (!view || !(view->inputs().editing || view->inputs().noteEditing))
        return nullptr;
    return QAccessible::queryAccessibleInterface(view);
}

int TaskItemAccessible::childCount() const {
    return editedRow() ? 2 : 1;
}

QAccessibleInterface* TaskItemAccessible::child(int index) const {
    if (index == 0)
        return tick();
    return index == 1 ? editedRow() : nullptr;
}

int TaskItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    if (m_tick && child == QAccessible::accessibleInterface(m_tick))
        return 0;
    return child == editedRow() ? 1 : -1;
}

QAccessibleInterface* TaskItemAccessible::childAt(int x, int y) const {
    QAccessibleInterface* box = tick();
    return box->rect().contains(x, y) ? box : nullptr;
}

int TaskItemAccessible::row() const {
    TaskListAccessible* list = listAccessible();
    m_row = list ? list->rowOf(m_id, m_row) : -1;
    return m_row;
}

const TodoItem* TaskItemAccessible::task() const {
    const int at = row();
    return at < 0 ? nullptr : &m_list->itemAt(at);
}

QString TaskItemAccessible::text(QAccessible::Text t) const {
    const TodoItem* item = task();
    if (!item)
        return {};
    switch (t) {
    case QAccessible::Name:
        return item->text;
    case QAccessible::Description:
        return taskDescription(*item);
    default:
        return {};
    }
}

QRect TaskItemAccessible::rect() const {
    const int at = row();
    if (at < 0)
        return {};
    const QRect local = m_list->rowRect(at);
    return QRect(m_list->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State TaskItemAccessible::state() const {
    QAccessible::State state;
    TaskListAccessible* list = listAccessible();
    const int at = row();
    if (at < 0) {
        state.invisible = true;
        return state;
    }
    state.selectable = true;
    state.multiSelectable = true;
    // As on a checkable item of Qt's own views, so that a screen reader tells a tick of the
    // task it is on; the tick control says the same.
    state.checkable = true;
    state.checked = m_list->itemAt(at).done;
    state.focusable = true;
    state.selected = list->isSelected(m_id);
    state.focused = list->keyboardTask() == m_id;
    if (!m_list->visibleRect().intersects(m_list->rowRect(at)))
        state.offscreen = true;
    return state;
}

void* TaskItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

bool TaskItemAccessible::isSelected() const {
    TaskListAccessible* list = listAccessible();
    return list && list->isSelected(m_id);
}

QAccessibleInterface* TaskItemAccessible::table() const {
    return listAccessible();
}

int TaskItemAccessible::rowIndex() const {
    return row();
}

QString TickAccessible::text(QAccessible::Text t) const {
    const TodoItem* item = m_item->task();
    return item && t == QAccessible::Name ? tickName(*item) : QString();
}

// Where the row's tick control is when the row is a widget, else the leading square of the row.
QRect TickAccessible::rect() const {
    const QRect row = m_item->rect();
    if (row.isEmpty())
        return {};
    auto* list = static_cast<TaskListAccessible*>(m_item->parent());
    if (const RowView* view = list ? list->list()->row(m_item->id()) : nullptr) {
        const CheckDot* dot = view->checkDot();
        return QRect(dot->mapToGlobal(QPoint(0, 0)), dot->size());
    }
    return QRect(row.topLeft(), QSize(RowView::reach * 2 + CheckDot::square, row.height()));
}

QAccessible::State TickAccessible::state() const {
    QAccessible::State state;
    const TodoItem* item = m_item->task();
    if (!item) {
        state.invisible = true;
        return state;
    }
    state.checkable = true;
    state.checked = item->done;
    state.offscreen = m_item->state().offscreen;
    return state;
}

QStringList TickAccessible::actionNames() const {
    return {toggleAction(), pressAction()};
}

void TickAccessible::doAction(const QString& actionName) {
    const TodoItem* item = m_item->task();
    auto* list = static_cast<TaskListAccessible*>(m_item->parent());
    if (!item || !list || (actionName != toggleAction() && actionName != pressAction()))
        return;
    TodoItem next = *item;
    next.done = !next.done;
    list->list()->actions()->writeItem(next);
}

} // namespace wendle
