#include "views/task_list_view.h"

#include "app/selection_model.h"
#include "app/uistate.h"
#include "language/i18n.h"
#include "store/store.h"
#include "views/row_placement.h"
#include "views/row_view.h"
#include "views/today_actions.h"
#include "views/today_figures.h"
#include "views/view_fonts.h"

#include <QDragEnterEvent>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int trailingInset = 16;
} // namespace

TaskListView::TaskListView(const ViewContext& context, TodayActions* actions, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_actions(actions) {
    setObjectName(u"taskList"_s);
    setAcceptDrops(true);
    // The scroll area asks the height for its width, which is the rows' height: at least the
    // visible height, so that empty space below the rows takes drops.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_actions->setDragSource(this);
    refresh();
}

void TaskListView::refresh() {
    const TodoList visible = today::visibleItems(*m_context.store);
    const SelectionModel& sel = *m_context.sel;
    RowInputs inputs;
    inputs.taskFont = viewFonts::task(*m_context.ui);
    inputs.noteFont = viewFonts::note(*m_context.ui);
    inputs.lang = I18n::lang();

    QList<TaskId> order;
    order.reserve(visible.size());
    for (const TodoItem& item : visible) {
        Slot& slot = m_slots[item.id];
        if (!slot.row) {
            slot.row = new RowView(m_actions, item.id, this);
            slot.placement = new RowPlacement(slot.row);
            slot.row->show();
        }
        inputs.item = item;
        inputs.selected = sel.selection().contains(item.id);
        inputs.editing = sel.editingID() == item.id;
        inputs.noteEditing = sel.noteEditingID() == item.id;
        inputs.noteEditingIndex = sel.noteEditingIndex();
        slot.row->setInputs(inputs);
        order.append(item.id);
    }

    QList<RowView*> gone;
    if (order.size() != m_slots.size()) {
        const QSet<TaskId> kept(order.cbegin(), order.cend());
        for (auto it = m_slots.begin(); it != m_slots.end();) {
            if (kept.contains(it.key())) {
                ++it;
                continue;
            }
            gone.append(it->row);
            it = m_slots.erase(it);
        }
    }
    m_order = std::move(order);
    arrange(m_context.animate() && isVisible());
    refreshLeaving();
    // Hiding a row whose editor has the focus ends its edit, which refreshes the list again:
    // only once this refresh is done. The row may be the one whose editor or menu called us:
    // delete it later.
    for (RowView* row : std::as_const(gone)) {
        row->hide();
        row->deleteLater();
    }
}

void TaskListView::refreshLeaving() {
    const QSet<TaskId>& sweeping = m_context.store->sweepingIDs();
    const bool animated = m_context.animate() && isVisible();
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it)
        it->placement->setLeaving(sweeping.contains(it.key()), animated);
}

RowView* TaskListView::row(const TaskId& id) const {
    const auto it = m_slots.constFind(id);
    return it == m_slots.cend() ? nullptr : it->row;
}

QList<RowView*> TaskListView::rows() const {
    QList<RowView*> rows;
    rows.reserve(m_order.size());
    for (const TaskId& id : m_order)
        rows.append(m_slots.value(id).row);
    return rows;
}

QRect TaskListView::rowFrame(int y, int height) const {
    const int inset = m_context.ui->listInset();
    const int width = this->width() - inset - trailingInset + 2 * RowView::reach;
    return QRect(inset - RowView::reach, y, qMax(0, width), height);
}

void TaskListView::arrange(bool animated) {
    m_arranging = true;
    int y = 0;
    const int rowWidth = rowFrame(0, 0).width();
    for (const TaskId& id : std::as_const(m_order)) {
        const Slot& slot = m_slots[id];
        const int height = slot.row->heightForWidth(rowWidth);
        slot.placement->place(rowFrame(y, height), animated);
        y += height;
    }
    m_arranging = false;
    if (y != m_contentHeight) {
        m_contentHeight = y;
        updateGeometry();
    }
}

int TaskListView::heightForWidth(int) const {
    return m_contentHeight;
}

QSize TaskListView::sizeHint() const {
    return {280, m_contentHeight};
}

bool TaskListView::event(QEvent* event) {
    // A row's height changed (a note added, the pin shown on hover): close up behind it.
    if (event->type() == QEvent::LayoutRequest && !m_arranging)
        arrange(m_context.animate() && isVisible());
    return QWidget::event(event);
}

void TaskListView::resizeEvent(QResizeEvent*) {
    arrange(false);
}

void TaskListView::mousePressEvent(QMouseEvent* event) {
    // Empty list space is not the window's background: it does not move the window.
    event->accept();
}

void TaskListView::dragEnterEvent(QDragEnterEvent* event) {
    if (m_actions->draggingID() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TaskListView::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
}

void TaskListView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    m_actions->dropOnList(event->mimeData());
}

} // namespace wendle
