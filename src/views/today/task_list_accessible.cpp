/*
 * Presents the shown tasks to assistive technology as a one-column table of list items, and tells
 * it of changes by comparing the list with a snapshot of what was last told. Lookups by row, by
 * point or by keyboard place end in one function that makes and registers an item on first use.
 * Items have no QObject behind them, so they are deleted here by identifier. Task changes are told
 * before selection changes, so that items of tasks that left are already dropped when the
 * selection is compared.
 */
#include "views/today/task_list_accessible.h"

#include "language/i18n.h"
#include "state/selection_model.h"
#include "views/today/row_view.h"
#include "views/today/task_item_accessible.h"
#include "views/today/task_list_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
// More items than this coming, going or changing selection at once (a paste, Select All) are
// told as one change of the whole list: a screen reader reads none of them one by one anyway.
constexpr int itemsToldOneByOne = 100;

// What the description of a task is made of, other than the interface language.
bool describedAlike(const TodoItem& a, const TodoItem& b) {
    // The text is left out because it is the item's name, which is compared apart. A tick changes
    // done, so it is told both as a new description and as a new state.
    return a.notes == b.notes && a.done == b.done && a.pinnedTop == b.pinnedTop &&
           a.highlighted == b.highlighted && a.repeats == b.repeats && a.schedule == b.schedule;
}

// The interface must not be null: the event takes its identifier from it.
void tell(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}
} // namespace

TaskListAccessible::TaskListAccessible(TaskListView* list)
    : QAccessibleWidget(list, QAccessible::List) {
    // What is there when assistive technology first looks is not news.
    m_seenLang = I18n::lang();
    // Revision, tasks and selection are taken together, so the first announcement compares against
    // one consistent moment.
    m_seenRevision = list->revision();
    m_seen = list->shownItems();
    m_seenSelection = list->selectionModel().selection();
    m_seenKeyboard = keyboardTask();
}

TaskListAccessible::~TaskListAccessible() {
    // Qt deletes an interface by itself only along with its QObject; these have none and would
    // stay registered.
    for (const QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

TaskListView* TaskListAccessible::list() const {
    return static_cast<TaskListView*>(widget());
}

void* TaskListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TaskListAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return I18n::t(u"Today"_s);
    return QAccessibleWidget::text(t);
}

void TaskListAccessible::syncIndex() {
    const TaskListView* view = list();
    // The flag tells an index never built from one built at revision 0, which is also the initial
    // value of m_indexedRevision.
    if (m_indexed && m_indexedRevision == view->revision())
        return;
    m_rows.clear();
    m_rows.reserve(view->rowCount());
    for (int row = 0; row < view->rowCount(); ++row)
        m_rows.insert(*view->taskAt(row), row);
    m_indexedRevision = view->revision();
    m_indexed = true;
}

int TaskListAccessible::rowOf(const TaskId& id, int hint) {
    // The hint is checked against the list, so a stale one does no harm: if a task was added above
    // row 5, taskAt(5) names another task and the index answers 6. The default of -1 matches no
    // task and goes straight to the index.
    if (list()->taskAt(hint) == id)
        return hint;
    syncIndex();
    return m_rows.value(id, -1);
}

TaskItemAccessible* TaskListAccessible::item(const TaskId& id, int hint) {
    // An item already made is returned without asking whether its task is still shown; only making
    // a new one needs a row.
    if (const auto it = m_items.constFind(id); it != m_items.cend())
        return static_cast<TaskItemAccessible*>(QAccessible::accessibleInterface(*it));
    if (rowOf(id, hint) < 0)
        return nullptr;
    auto* made = new TaskItemAccessible(list(), id);
    m_items.insert(id, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Pointers to the item dangle after this, so whatever is to be told about it must be told before.
void TaskListAccessible::forget(const TaskId& id) {
    if (const auto it = m_items.constFind(id); it != m_items.cend()) {
        QAccessible::deleteAccessibleInterface(*it);
        m_items.erase(it);
    }
}

bool TaskListAccessible::isSelected(const TaskId& id) const {
    return list()->selectionModel().selection().contains(id);
}

bool TaskListAccessible::hasKeyboard() const {
    const TaskListView* view = list();
    // Qualified because the view has a window() of its own, which returns the rectangle made into
    // rows.
    if (!view->isVisible() || !view->QWidget::window()->isActiveWindow())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    // The list counts as having the keyboard when no widget has the focus, or when the focus is on
    // the list or on a container of it below the window. A field inside a row is a descendant, not
    // an ancestor, so editing gives false.
    return !focus || focus == view || (focus->isAncestorOf(view) && !focus->isWindow());
}

std::optional<TaskId> TaskListAccessible::keyboardTask() const {
    const SelectionModel& sel = list()->selectionModel();
    // A lead that was unselected stays the lead but is no place for the keyboard.
    if (!hasKeyboard() || !sel.leadID() || !sel.selection().contains(*sel.leadID()))
        return std::nullopt;
    return sel.leadID();
}

int TaskListAccessible::childCount() const {
    return list()->rowCount();
}

QAccessibleInterface* TaskListAccessible::child(int index) const {
    const std::optional<TaskId> id = list()->taskAt(index);
    // The cast is needed because asking for a child may make and store its item. Passing the index
    // as the hint finds the row without building the index.
    return id ? const_cast<TaskListAccessible*>(this)->item(*id, index) : nullptr;
}

int TaskListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Role and parent are tested first because the cast below checks nothing itself.
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const TaskItemAccessible*>(child)->rowIndex();
}

QAccessibleInterface* TaskListAccessible::childAt(int x, int y) const {
    TaskListView* view = list();
    const QPoint local = view->mapFromGlobal(QPoint(x, y));
    if (!view->visibleRect().contains(local))
        return nullptr;
    // What is in view is a row widget: no need to lay out the rest of a long list.
    for (const RowView* row : view->rows()) {
        // Rows come in list order, so where two overlap the upper one in the list is found.
        if (row->geometry().contains(local))
            return const_cast<TaskListAccessible*>(this)->item(row->id());
    }
    return nullptr;
}

QAccessibleInterface* TaskListAccessible::focusChild() const {
    const std::optional<TaskId> id = keyboardTask();
    return id ? const_cast<TaskListAccessible*>(this)->item(*id) : nullptr;
}

QAccessibleInterface* TaskListAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

int TaskListAccessible::rowCount() const {
    return list()->rowCount();
}

QString TaskListAccessible::rowDescription(int row) const {
    QAccessibleInterface* cell = child(row);
    return cell ? cell->text(QAccessible::Description) : QString();
}

int TaskListAccessible::selectedCellCount() const {
    return selectedRowCount();
}

int TaskListAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

QList<QAccessibleInterface*> TaskListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows())
        cells.append(child(row));
    return cells;
}

// In list order; the selection may name tasks that are not shown.
QList<int> TaskListAccessible::selectedRows() const {
    QList<int> rows;
    for (const TaskId& id : list()->selectionModel().selection()) {
        // Without a hint, the first lookup may build the index for the whole list; those after it
        // are hash lookups.
        if (const int row = const_cast<TaskListAccessible*>(this)->rowOf(id); row >= 0)
            rows.append(row);
    }
    // A QSet has no order of its own.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool TaskListAccessible::isRowSelected(int row) const {
    const std::optional<TaskId> id = list()->taskAt(row);
    return id && isSelected(*id);
}

bool TaskListAccessible::selectRow(int row) {
    const std::optional<TaskId> id = list()->taskAt(row);
    if (!id)
        return false;
    SelectionModel& sel = list()->selectionModel();
    QSet<TaskId> selection = sel.selection();
    // Adds to the selection rather than replacing it: the row becomes the lead, while an anchor
    // already set stays.
    selection.insert(*id);
    sel.setLeadID(*id);
    if (!sel.anchorID())
        sel.setAnchorID(*id);
    sel.setSelection(selection);
    return true;
}

bool TaskListAccessible::unselectRow(int row) {
    const std::optional<TaskId> id = list()->taskAt(row);
    if (!id || !isSelected(*id))
        return false;
    SelectionModel& sel = list()->selectionModel();
    QSet<TaskId> selection = sel.selection();
    // The lead is left alone; if this was its row, keyboardTask() gives none from now on.
    selection.remove(*id);
    sel.setSelection(selection);
    return true;
}

void TaskListAccessible::announceChanges() {
    announceItems();
    announceSelection();
}

// Tasks that came, went or changed since the last call; nothing to do while the list took no
// new items and the language stayed. Most changes keep the tasks at the top and at the bottom
// in their places: only the run between them is matched by identifier.
void TaskListAccessible::announceItems() {
    TaskListView* view = list();
    const QString lang = I18n::lang();
    if (view->revision() == m_seenRevision && lang == m_seenLang)
        return;
    // Must be worked out before m_seenLang is overwritten. A new language renames and redescribes
    // every item made so far, even where the tasks are equal.
    const bool relabelled = lang != m_seenLang;
    m_seenRevision = view->revision();
    m_seenLang = lang;
    const TodoList was = std::exchange(m_seen, view->shownItems());
    const TodoList& now = m_seen;

    // From A B C D to A X C D, head stops at 1 and tail at 2, leaving B against X: B left and X
    // arrived.
    const qsizetype common = qMin(was.size(), now.size());
    qsizetype head = 0;
    for (; head < common && was[head].id == now[head].id; ++head)
        announceChange(was[head], now[head], relabelled);
    qsizetype tail = 0;
    // The bound of common - head keeps the two runs from overlapping: with A B unchanged, head is
    // 2 and tail stays 0, so no task is compared twice.
    for (; tail < common - head && was[was.size() - 1 - tail].id == now[now.size() - 1 - tail].id;
         ++tail)
        announceChange(was[was.size() - 1 - tail], now[now.size() - 1 - tail], relabelled);

    QHash<TaskId, qsizetype> before;
    for (qsizetype i = head; i < was.size() - tail; ++i)
        before.insert(was[i].id, i);
    QList<TaskId> arrived;
    for (qsizetype i = head; i < now.size() - tail; ++i) {
        const auto it = before.constFind(now[i].id);
        if (it == before.cend()) {
            arrived.append(now[i].id);
            continue;
        }
        // A task that only moved is compared for content; the move itself is not told. Erasing it
        // leaves in the hash just the tasks that are gone.
        announceChange(was[*it], now[i], relabelled);
        before.erase(it);
    }
    announceComings(arrived, before.keys());
}

// Only items assistive technology has asked for can have changed for it.
void TaskListAccessible::announceChange(const TodoItem& was, const TodoItem& now, bool relabelled) {
    // Tested before item(), which would otherwise make an item merely to announce it.
    if (m_items.isEmpty() || !m_items.contains(now.id))
        return;
    TaskItemAccessible* it = item(now.id);
    if (!it)
        return;
    if (was.text != now.text || relabelled) {
        tell(it, QAccessible::NameChanged);
        // The tick control is named for the task, so its name changes along.
        tell(it->tick(), QAccessible::NameChanged);
    }
    if (!describedAlike(was, now) || relabelled)
        tell(it, QAccessible::DescriptionChanged);
    if (was.done != now.done) {
        QAccessible::State changed;
        // This marks which states changed, not their new value, so it is true for unticking as
        // well.
        changed.checked = true;
        for (QAccessibleInterface* ticked : {static_cast<QAccessibleInterface*>(it), it->tick()}) {
            QAccessibleStateChangeEvent event(ticked, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TaskListAccessible::announceComings(const QList<TaskId>& arrived, const QList<TaskId>& left) {
    // Both directions count together: 60 arrived and 40 left are told singly, one more makes it a
    // reset. Items of the tasks that left are still dropped; those for new tasks wait until asked
    // for.
    if (arrived.size() + left.size() > itemsToldOneByOne) {
        for (const TaskId& id : left)
            forget(id);
        QAccessibleTableModelChangeEvent event(list(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
        return;
    }
    for (const TaskId& id : left) {
        // An item for the task that left, told of and then dropped.
        QAccessibleInterface* gone =
            m_items.contains(id) ? QAccessible::accessibleInterface(m_items.value(id)) : nullptr;
        if (!gone) {
            // Made directly, since item() refuses a task that is no longer in the list.
            gone = new TaskItemAccessible(list(), id);
            m_items.insert(id, QAccessible::registerAccessibleInterface(gone));
        }
        tell(gone, QAccessible::ObjectDestroyed);
        forget(id);
    }
    // These identifiers come from the tasks shown now, so item() finds a row for each and tell()
    // gets no null.
    for (const TaskId& id : arrived)
        tell(item(id), QAccessible::ObjectCreated);
}

void TaskListAccessible::focusMoved() {
    announceChanges();
    // The list as context and the guarded pointer cover its deletion before the timer fires.
    QTimer::singleShot(0, list(), [list = QPointer<TaskListView>(list())] {
        if (!list || !QAccessible::isActive())
            return;
        // Looked up anew instead of capturing this, as the interface may have been deleted or
        // replaced in the meantime. The focus is told even if m_seenKeyboard already names the
        // task, because the window's focus was told in between.
        auto* self = static_cast<TaskListAccessible*>(QAccessible::queryAccessibleInterface(list));
        if (const std::optional<TaskId> id = self->keyboardTask())
            tell(self->item(*id), QAccessible::Focus);
    });
}

// Items selected or unselected since the last call, and where the keyboard now is.
void TaskListAccessible::announceSelection() {
    const QSet<TaskId>& selection = list()->selectionModel().selection();
    const std::optional<TaskId> keyboard = keyboardTask();
    if (selection != m_seenSelection) {
        QList<std::pair<TaskId, QAccessible::Event>> changes;
        for (const TaskId& id : selection) {
            if (!m_seenSelection.contains(id))
                changes.append({id, QAccessible::SelectionAdd});
        }
        for (const TaskId& id : std::as_const(m_seenSelection)) {
            if (!selection.contains(id))
                changes.append({id, QAccessible::SelectionRemove});
        }
        m_seenSelection = selection;
        // Selecting all of 150 tasks when one was selected gives 149 changes, hence a single event
        // on the list.
        if (changes.size() > itemsToldOneByOne) {
            QAccessibleEvent event(list(), QAccessible::SelectionWithin);
            QAccessible::updateAccessibility(&event);
        } else {
            for (const auto& [id, type] : std::as_const(changes)) {
                // Null for a task that left the list or is not shown: its selection change is
                // passed over.
                if (TaskItemAccessible* it = item(id))
                    tell(it, type);
            }
        }
    }
    // The exchange runs even when there is no keyboard task. Going from A to none tells nothing
    // but is remembered, so coming back to A is told again.
    if (keyboard != std::exchange(m_seenKeyboard, keyboard) && keyboard) {
        if (TaskItemAccessible* it = item(*keyboard))
            tell(it, QAccessible::Focus);
    }
}

} // namespace wendle
