#include "views/today/today_actions.h"

#include "model/find_by_id.h"
#include "state/click_selection.h"
#include "state/selection_model.h"
#include "store/store.h"
#include "views/today/pasted_tasks.h"
#include "views/today/today_figures.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>

namespace wendle {

TodayActions::TodayActions(const ViewContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context) {}

QList<TaskId> TodayActions::targetIDs(const TaskId& id) const {
    const QSet<TaskId>& selection = m_context.sel->selection();
    if (selection.contains(id))
        return selection.values();
    return {id};
}

void TodayActions::select(const TaskId& id, Qt::KeyboardModifiers modifiers) {
    SelectionModel& sel = *m_context.sel;
    const RangeSelection next = clickSelection({sel.selection(), sel.anchorID(), sel.leadID()},
                                               today::visibleIDs(*m_context.store), id, modifiers);
    sel.setAnchorID(next.anchor);
    sel.setLeadID(next.lead);
    sel.setSelection(next.selection);

    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void TodayActions::commitDraft(const QString& draft, bool toTomorrow) {
    if (draft.trimmed().isEmpty())
        return;
    m_context.store->addLines(draft, toTomorrow);
}

void TodayActions::tickDemo(const QString& text) {
    TodoList items = m_context.store->items();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const TodoItem& item) { return item.text == text; });
    if (it == items.end())
        return;
    it->done = true;
    m_context.store->setItems(std::move(items));
}

void TodayActions::writeItem(const TodoItem& item) {
    Store& store = *m_context.store;
    const TodoList& items = store.items();
    const qsizetype index = indexOfId(items, item.id);
    if (index < 0 || items[index] == item)
        return;
    TodoList next = items;
    next[index] = item;
    store.setItems(std::move(next));
}

void TodayActions::removeFromSelection(const QList<TaskId>& ids) {
    QSet<TaskId> selection = m_context.sel->selection();
    for (const TaskId& id : ids)
        selection.remove(id);
    m_context.sel->setSelection(selection);
}

void TodayActions::deleteTargets(const TaskId& id) {
    const QList<TaskId> ids = targetIDs(id);
    SelectionModel& sel = *m_context.sel;
    if (sel.editingID() && ids.contains(*sel.editingID()))
        sel.setEditingID(std::nullopt);
    if (sel.noteEditingID() && ids.contains(*sel.noteEditingID()))
        sel.setNoteEditingID(std::nullopt);
    removeFromSelection(ids);
    m_context.store->removeMany(ids);
}

void TodayActions::tomorrowTargets(const TaskId& id) {
    const QList<TaskId> ids = targetIDs(id);
    removeFromSelection(ids);
    m_context.store->tomorrowMany(ids);
}

void TodayActions::toggleTargets(const TaskId& id) {
    const TodoItem* item = findById(m_context.store->items(), id);
    if (!item)
        return;
    const bool done = !item->done;
    m_context.store->setDone(targetIDs(id), done);
}

void TodayActions::highlightTargets(const TaskId& id) {
    const TodoItem* item = findById(m_context.store->items(), id);
    if (!item)
        return;
    const bool highlighted = !item->highlighted;
    m_context.store->setHighlight(targetIDs(id), highlighted);
}

void TodayActions::pin(const TaskId& id) {
    m_context.store->togglePinTop(id);
}

void TodayActions::sendToDay(const TaskId& id, const DayKey& day) {
    removeFromSelection({id});
    const TodoItem* item = findById(m_context.store->items(), id);
    if (!item)
        return;
    m_context.store->sendToDay(*item, day);
}

void TodayActions::rowClicked(const TaskId& id, Qt::KeyboardModifiers modifiers) {
    select(id, modifiers);
}

void TodayActions::rowDoubleClicked(const TaskId& id) {
    SelectionModel& sel = *m_context.sel;
    if (sel.noteEditingID() != id)
        sel.setEditingID(id);
}

void TodayActions::rowDragStarted(const TaskId& id, QWidget* source) {
    const TodoItem* item = findById(m_context.store->items(), id);
    if (!item)
        return;
    m_draggingID = id;
    auto* data = new QMimeData;
    data->setText(item->text);
    // Nothing follows the pointer: the list itself moves instead.
    QPixmap clear(1, 1);
    clear.fill(Qt::transparent);
    auto* drag = new QDrag(m_dragSource ? m_dragSource.data() : source);
    drag->setMimeData(data);
    drag->setPixmap(clear);
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // Released outside the window, the drag ends without a drop.
    m_draggingID.reset();
}

void TodayActions::rowDropEntered(const TaskId& target) {
    if (m_draggingID && *m_draggingID != target)
        m_context.store->moveItem(*m_draggingID, target);
}

void TodayActions::rowDropPerformed() {
    m_draggingID.reset();
}

void TodayActions::dropOnList(const QMimeData* data) {
    if (m_draggingID) {
        const TaskId id = *m_draggingID;
        m_draggingID.reset();
        m_context.store->moveToEnd(id);
        return;
    }
    if (data && data->hasText())
        pastedTasks::add(*m_context.store, data->text(),
                         m_dragSource ? m_dragSource->window() : nullptr);
}

SelectionModel& TodayActions::selection() {
    return *m_context.sel;
}

QDateTime TodayActions::now() const {
    return m_context.store->now();
}

} // namespace wendle
