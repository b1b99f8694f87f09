#include "views/today/task_list_view.h"

#include "language/i18n.h"
#include "model/find_by_id.h"
#include "model/visibility.h"
#include "state/selection_model.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/accessible_factory.h"
#include "views/common/scroll_motion.h"
#include "views/common/view_fonts.h"
#include "views/today/row_accessible.h"
#include "views/today/row_placement.h"
#include "views/today/row_view.h"
#include "views/today/task_list_accessible.h"
#include "views/today/today_actions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int trailingInset = 16;
constexpr int layoutsPerChange = 200; // texts laid out in one change; the rest are guessed
constexpr int layoutsPerTurn = 200;   // then between events, a few milliseconds' worth
constexpr int minimumMargin = 120;    // rows made beyond the visible part, above and below

// The positions in items of the tasks shown today; nothing when they all are, as most days.
std::optional<QList<qsizetype>> shownPositions(const TodoList& items, bool weekend) {
    qsizetype hidden = 0;
    while (hidden < items.size() && isVisibleToday(items[hidden], weekend))
        ++hidden;
    if (hidden == items.size())
        return std::nullopt;
    QList<qsizetype> shown;
    shown.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i < hidden || isVisibleToday(items[i], weekend))
            shown.append(i);
    }
    return shown;
}

// What the height of a row at rest depends on.
bool sameHeight(const TodoItem& a, const TodoItem& b) {
    return a.text == b.text && a.notes == b.notes && a.repeats == b.repeats &&
           a.schedule == b.schedule;
}

// The row of the list that holds widget, if any.
RowView* rowOf(QWidget* widget, const QWidget* list) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == list)
            return qobject_cast<RowView*>(w);
    }
    return nullptr;
}

} // namespace

TaskListView::TaskListView(const ViewContext& context, TodayActions* actions, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_actions(actions)
    , m_heights(actions)
    , m_measuring(new QTimer(this)) {
    useAccessible<TaskListView, TaskListAccessible>();
    // Before any row is made: a row's parts ask for it as they are made.
    useAccessible<RowView, RowAccessible>();
    setObjectName(u"taskList"_s);
    // F6 and Tab reach the list; a click selects without taking the focus from a field.
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(true);
    // The scroll area asks the height for its width, which is the rows' height: at least the
    // visible height, so that empty space below the rows takes drops.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_actions->setDragSource(this);
    m_measuring->setSingleShot(true);
    m_measuring->setInterval(0);
    connect(m_measuring, &QTimer::timeout, this, &TaskListView::measureMore);
    // A click selects before it takes the focus from the entry field: the keyboard reaches the
    // list's lead only then.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (QAccessible::isActive())
            static_cast<TaskListAccessible*>(QAccessible::queryAccessibleInterface(this))
                ->focusMoved();
    });
    refresh();
}

TaskListView::~TaskListView() = default;

RowHeights::Look TaskListView::currentLook() const {
    return {viewFonts::task(*m_context.ui), viewFonts::note(*m_context.ui), I18n::lang(),
            rowFrame(0, 0).width()};
}

void TaskListView::refresh() {
    const RowHeights::Look look = currentLook();
    const bool relook = look != m_heights.look() || !m_taken;
    if (relook)
        m_heights.setLook(look);
    takeItems(relook);
    realise(m_context.animate() && isVisible());
    refreshLeaving();
    keepInView();
    announceAccessibleChanges();
}

void TaskListView::announceAccessibleChanges() {
    if (QAccessible::isActive())
        static_cast<TaskListAccessible*>(QAccessible::queryAccessibleInterface(this))
            ->announceChanges();
}

void TaskListView::refreshLeaving() {
    const QSet<TaskId>& sweeping = m_context.store->sweepingIDs();
    const bool animated = m_context.animate() && isVisible();
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it)
        it->placement->setLeaving(sweeping.contains(it.key()), animated);
}

// Tasks that kept their place and their content keep their height: most changes touch a few
// tasks of a long list, or add or take away a run of them.
void TaskListView::takeItems(bool relook) {
    const Store& store = *m_context.store;
    const TodoList& items = store.items();
    const bool weekend = store.isWeekendToday();
    // Holding the list keeps its storage, so the same storage is the same list.
    if (!relook && m_taken && weekend == m_weekend && items.constData() == m_items.constData() &&
        items.size() == m_items.size())
        return;

    const bool wasTaken = m_taken;
    const std::optional<QList<qsizetype>> shown = shownPositions(items, weekend);
    const qsizetype before = m_lines.size();
    const qsizetype after = shown ? shown->size() : items.size();
    const auto oldItem = [this](qsizetype i) -> const TodoItem& { return itemAt(int(i)); };
    const auto newItem = [&](qsizetype i) -> const TodoItem& {
        return items[shown ? (*shown)[i] : i];
    };
    int layoutsLeft = layoutsPerChange;
    bool restacking = false;
    // The line of an old task is told the task's new content: measured again if it changed.
    const auto update = [&](Line& line, const TodoItem& was, const TodoItem& item) {
        if (!relook && sameHeight(was, item))
            return;
        const Line next = measured(item, layoutsLeft);
        restacking = restacking || next.height != line.height;
        line = next;
    };

    // The runs of tasks that kept their places at the top and at the bottom.
    const qsizetype common = qMin(before, after);
    qsizetype head = 0;
    for (; head < common && m_lines[head].id == newItem(head).id; ++head)
        update(m_lines[head], oldItem(head), newItem(head));
    qsizetype tail = 0;
    for (; tail < common - head && m_lines[before - 1 - tail].id == newItem(after - 1 - tail).id;
         ++tail)
        update(m_lines[before - 1 - tail], oldItem(before - 1 - tail), newItem(after - 1 - tail));

    // Between them, tasks added, taken away or moved.
    if (head < before - tail || head < after - tail) {
        restacking = true;
        QHash<TaskId, qsizetype> moved;
        if (head < after - tail) {
            moved.reserve(before - tail - head);
            for (qsizetype i = head; i < before - tail; ++i)
                moved.insert(m_lines[i].id, i);
        }
        QList<Line> lines;
        lines.reserve(after);
        for (qsizetype i = 0; i < head; ++i)
            lines.append(m_lines[i]);
        for (qsizetype i = head; i < after - tail; ++i) {
            const TodoItem& item = newItem(i);
            const qsizetype from = moved.value(item.id, -1);
            if (from < 0) {
                if (wasTaken) {
                    const int at = int(lines.size());
                    m_arrived =
                        m_arrived ? std::pair(qMin(m_arrived->first, at), at) : std::pair(at, at);
                }
                lines.append(measured(item, layoutsLeft));
                continue;
            }
            lines.append(m_lines[from]);
            update(lines.last(), oldItem(from), item);
        }
        for (qsizetype i = before - tail; i < before; ++i)
            lines.append(m_lines[i]);
        m_lines = std::move(lines);
    }

    m_items = items;
    ++m_revision;
    m_shown = shown.value_or(QList<qsizetype>());
    m_allShown = !shown;
    m_weekend = weekend;
    m_taken = true;
    m_guessedFrom = 0;
    if (restacking || relook)
        restack();
    if (layoutsLeft < 0)
        m_measuring->start();
}

TaskListView::Line TaskListView::measured(const TodoItem& item, int& layoutsLeft) {
    if (const std::optional<int> height = m_heights.quick(item))
        return {item.id, *height, false};
    if (layoutsLeft > 0) {
        --layoutsLeft;
        return {item.id, m_heights.exact(item), false};
    }
    layoutsLeft = -1; // some were guessed
    return {item.id, m_heights.guess(item), true};
}

void TaskListView::restack() {
    m_tops.resize(m_lines.size() + 1);
    int y = 0;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        m_tops[i] = y;
        y += m_lines[i].height;
    }
    m_tops.last() = y;
}

RowInputs TaskListView::inputsFor(const TodoItem& item) const {
    const SelectionModel& sel = *m_context.sel;
    const RowHeights::Look& look = m_heights.look();
    RowInputs inputs;
    inputs.item = item;
    inputs.selected = sel.selection().contains(item.id);
    inputs.editing = sel.editingID() == item.id;
    inputs.noteEditing = sel.noteEditingID() == item.id;
    inputs.noteEditingIndex = sel.noteEditingIndex();
    inputs.taskFont = look.taskFont;
    inputs.noteFont = look.noteFont;
    inputs.lang = look.lang;
    return inputs;
}

// Makes the row of a line if it is not a widget yet, gives it its inputs and takes its height.
// Says whether the height changed.
bool TaskListView::showLine(int index, quint64 pass) {
    Line& line = m_lines[index];
    Slot& slot = m_slots[line.id];
    if (!slot.row) {
        slot.row = new RowView(m_actions, line.id, this);
        slot.placement = new RowPlacement(slot.row);
        connect(slot.placement, &RowPlacement::settled, this, [this] { realise(true); });
        slot.row->show();
    }
    slot.row->setInputs(inputsFor(itemAt(index)));
    slot.index = index;
    slot.pass = pass;
    const int height = slot.row->heightForWidth(m_heights.look().width);
    line.guessed = false;
    return std::exchange(line.height, height) != height;
}

// Rows that stay widgets out of view: the user is still working on them.
QList<TaskId> TaskListView::keptIDs() const {
    QList<TaskId> ids;
    const SelectionModel& sel = *m_context.sel;
    for (const std::optional<TaskId>& id :
         {sel.editingID(), sel.noteEditingID(), m_actions->draggingID()}) {
        if (id)
            ids.append(*id);
    }
    for (QWidget* widget : {QApplication::focusWidget(), QApplication::activePopupWidget()}) {
        if (const RowView* row = rowOf(widget, this))
            ids.append(row->id());
    }
    return ids;
}

void TaskListView::realise(bool animated) {
    if (m_arranging)
        return;
    QList<RowView*> gone;
    {
        const QScopedValueRollback guard(m_arranging, true);
        const quint64 pass = ++m_pass;
        QRect shownPart;
        for (int attempt = 0; attempt < 4; ++attempt) {
            shownPart = window();
            const Anchor anchor = anchorAt(visiblePart().top());
            bool changed = false;
            bool corrected = false;
            const auto show = [&](int index) {
                const bool guessed = m_lines[index].guessed;
                if (showLine(index, pass)) {
                    changed = true;
                    corrected = corrected || guessed;
                }
            };
            if (!m_lines.isEmpty()) {
                const int last = lineAt(shownPart.bottom());
                for (int i = lineAt(shownPart.top()); i <= last; ++i)
                    show(i);
            }
            for (const TaskId& id : keptIDs()) {
                const auto it = m_slots.constFind(id);
                if (it != m_slots.cend() && it->pass == pass)
                    continue;
                if (const int index = indexOf(id); index >= 0)
                    show(index);
            }
            if (!changed)
                break;
            restack();
            syncHeight();
            if (corrected)
                keep(anchor);
            if (window() == shownPart)
                break;
        }

        // Rows out of the window go, unless a spring is still carrying them through it.
        for (auto it = m_slots.begin(); it != m_slots.end();) {
            if (it->pass != pass) {
                const bool flying =
                    it->placement->moving() && it->placement->current().intersects(shownPart);
                const int index = flying ? indexOf(it.key()) : -1;
                if (index >= 0) {
                    it->row->setInputs(inputsFor(itemAt(index)));
                    it->index = index;
                    it->pass = pass;
                } else {
                    gone.append(it->row);
                    it = m_slots.erase(it);
                    continue;
                }
            }
            const int index = it->index;
            it->placement->place(rowFrame(m_tops[index], m_lines[index].height),
                                 animated && !it->fresh);
            if (std::exchange(it->fresh, false))
                it->placement->setLeaving(m_context.store->sweepingIDs().contains(it.key()), false);
            ++it;
        }
        syncHeight();
    }
    // Hiding a row whose editor has the focus ends its edit, which refreshes the list again:
    // only once this pass is done. The row may be the one whose editor or menu called us:
    // delete it later.
    for (RowView* row : std::as_const(gone)) {
        row->hide();
        row->deleteLater();
    }
    if (std::exchange(m_resizePending, false))
        resized();
}

void TaskListView::measureMore() {
    if (!isVisible())
        return;
    const Anchor anchor = anchorAt(visiblePart().top());
    bool changed = false;
    int index = m_guessedFrom;
    for (int laidOut = 0; index < m_lines.size() && laidOut < layoutsPerTurn; ++index) {
        Line& line = m_lines[index];
        if (!line.guessed)
            continue;
        const int height = m_heights.exact(itemAt(index));
        line.guessed = false;
        changed = std::exchange(line.height, height) != height || changed;
        ++laidOut;
    }
    m_guessedFrom = index;
    if (changed)
        corrected(anchor);
    if (index < m_lines.size())
        m_measuring->start();
}

std::optional<TaskId> TaskListView::taskAt(int index) const {
    if (index < 0 || index >= m_lines.size())
        return std::nullopt;
    return m_lines[index].id;
}

TodoList TaskListView::shownItems() const {
    if (m_allShown)
        return m_items;
    TodoList shown;
    shown.reserve(m_shown.size());
    for (const qsizetype position : m_shown)
        shown.append(m_items[position]);
    return shown;
}

int TaskListView::indexOf(const TaskId& id) const {
    return int(indexOfId(m_lines, id));
}

QRect TaskListView::rowRect(int index) {
    if (index < 0 || index >= m_lines.size())
        return {};
    Line& line = m_lines[index];
    if (line.guessed) {
        const Anchor anchor = anchorAt(visiblePart().top());
        line.height = m_heights.exact(itemAt(index));
        line.guessed = false;
        corrected(anchor);
    }
    return rowFrame(m_tops[index], m_lines[index].height);
}

void TaskListView::scrollToRow(int index) {
    const QRect frame = rowRect(index);
    if (!frame.isEmpty())
        reveal(frame.top(), frame.bottom() + 1, false);
}

void TaskListView::reveal(int top, int bottom, bool keepEnd) {
    QAbstractScrollArea* area = scrollArea();
    if (!area || !m_motion)
        return;
    // From where a motion on its way is going, so that a second request adds to the first.
    const int from = m_motion->target();
    const int view = area->viewport()->height();
    m_motion->moveTo(revealedValue(from, view, top, bottom, keepEnd),
                     m_context.animate() && isVisible());
}

TaskListView::Field TaskListView::openField() const {
    const SelectionModel& sel = *m_context.sel;
    if (sel.editingID())
        return {sel.editingID(), -1};
    if (sel.noteEditingID())
        return {sel.noteEditingID(), sel.noteEditingIndex()};
    return {};
}

// The lead of the selection, unless the whole list is selected: Select All is no place to go to.
std::optional<TaskId> TaskListView::followedLead() const {
    const SelectionModel& sel = *m_context.sel;
    const QSet<TaskId>& selection = sel.selection();
    if (!sel.leadID() || !selection.contains(*sel.leadID()))
        return std::nullopt;
    if (selection.size() > 1 && selection.size() >= m_lines.size())
        return std::nullopt;
    return sel.leadID();
}

// Runs after every refresh: what changed since the last one is brought into view, the field
// being edited first, then the lead, then tasks that came into the list.
void TaskListView::keepInView() {
    const Field field = openField();
    const bool fieldMoved = field != std::exchange(m_keptField, field);
    const std::optional<TaskId> lead = followedLead();
    const bool leadMoved = lead != std::exchange(m_keptLead, lead);
    const std::optional<std::pair<int, int>> arrived = std::exchange(m_arrived, std::nullopt);
    if (!isVisible())
        return;
    if (field.id) {
        const int index = indexOf(*field.id);
        const RowView* editing = row(*field.id);
        if (!fieldMoved || index < 0 || !editing)
            return;
        const QRect part = editing->openFieldRect();
        const int top = rowRect(index).top();
        if (part.isEmpty())
            reveal(top, top + m_lines[index].height, false);
        else
            reveal(top + part.top(), top + part.bottom() + 1, false);
        return;
    }
    if (leadMoved && lead) {
        scrollToRow(indexOf(*lead));
        return;
    }
    if (arrived && arrived->second < m_lines.size()) {
        const QRect first = rowRect(arrived->first);
        const QRect last = rowRect(arrived->second);
        reveal(first.top(), last.bottom() + 1, true);
    }
}

RowView* TaskListView::row(const TaskId& id) const {
    const auto it = m_slots.constFind(id);
    return it == m_slots.cend() ? nullptr : it->row;
}

QList<RowView*> TaskListView::rows() const {
    QList<std::pair<int, RowView*>> placed;
    placed.reserve(m_slots.size());
    for (const Slot& slot : m_slots)
        placed.append({slot.index, slot.row});
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<RowView*> rows;
    rows.reserve(placed.size());
    for (const auto& [index, row] : placed)
        rows.append(row);
    return rows;
}

int TaskListView::lineAt(int y) const {
    const auto end = m_tops.cbegin() + m_lines.size();
    const auto it = std::upper_bound(m_tops.cbegin(), end, y);
    return qBound(0, int(it - m_tops.cbegin()) - 1, int(m_lines.size()) - 1);
}

TaskListView::Anchor TaskListView::anchorAt(int y) const {
    if (m_lines.isEmpty())
        return {};
    const int index = lineAt(y);
    return {index, y - m_tops[index]};
}

// Heights were measured anew, not changed by the store: what is in view stays where it is.
void TaskListView::corrected(const Anchor& anchor) {
    {
        const QScopedValueRollback guard(m_arranging, true);
        restack();
        syncHeight();
        keep(anchor);
    }
    realise(true);
}

// Scrolls so that the anchor's point is at the top of the visible part again, and moves the
// rows with the list, so that nothing on screen moves. The caller places the rows anew.
void TaskListView::keep(const Anchor& anchor) {
    QAbstractScrollArea* area = scrollArea();
    if (!area || anchor.index < 0 || anchor.index >= m_lines.size())
        return;
    QScrollBar* bar = area->verticalScrollBar();
    const int before = bar->value();
    const int after = qBound(bar->minimum(), m_tops[anchor.index] + anchor.offset, bar->maximum());
    if (after == before)
        return;
    for (const Slot& slot : std::as_const(m_slots))
        slot.placement->shift(after - before);
    const QScopedValueRollback guard(m_arranging, true);
    if (m_motion)
        m_motion->follow(after);
    else
        bar->setValue(after);
}

// The scroll area learns the new height at once, not on a later turn: a correction above the
// visible part scrolls by it straight away.
void TaskListView::syncHeight() {
    const int height = m_tops.isEmpty() ? 0 : m_tops.last();
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    updateGeometry();
    const auto* area = qobject_cast<QScrollArea*>(scrollArea());
    if (area && area->widgetResizable() && isVisible())
        resize(width(), qMax(height, m_port->height()));
}

QAbstractScrollArea* TaskListView::scrollArea() const {
    QWidget* port = parentWidget();
    auto* area = port ? qobject_cast<QAbstractScrollArea*>(port->parentWidget()) : nullptr;
    return area && area->viewport() == port ? area : nullptr;
}

QRect TaskListView::visiblePart() const {
    if (!scrollArea())
        return rect();
    return QRect(0, -y(), width(), parentWidget()->height());
}

// What is made into rows: the visible part and a margin above and below it.
QRect TaskListView::window() const {
    const QRect visible = visiblePart();
    const int margin = qMax(minimumMargin, visible.height() / 2);
    return visible.adjusted(0, -margin, 0, margin);
}

QRect TaskListView::rowFrame(int y, int height) const {
    const int inset = m_context.ui->listInset();
    const int width = this->width() - inset - trailingInset + 2 * RowView::reach;
    return QRect(inset - RowView::reach, y, qMax(0, width), height);
}

int TaskListView::heightForWidth(int) const {
    return m_contentHeight;
}

QSize TaskListView::sizeHint() const {
    return {280, m_contentHeight};
}

bool TaskListView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // A row's height changed (a note added, the editor opened): close up behind it.
        realise(m_context.animate() && isVisible());
        break;
    case QEvent::ParentChange:
        if (m_port)
            m_port->removeEventFilter(this);
        m_port = scrollArea() ? parentWidget() : nullptr;
        delete std::exchange(m_motion, nullptr);
        if (m_port) {
            m_port->installEventFilter(this);
            m_motion = new ScrollMotion(scrollArea()->verticalScrollBar(), this);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TaskListView::eventFilter(QObject* watched, QEvent* event) {
    // The visible part grew or shrank without the list changing size.
    if (watched == m_port && event->type() == QEvent::Resize)
        realise(true);
    return QWidget::eventFilter(watched, event);
}

void TaskListView::resizeEvent(QResizeEvent*) {
    if (m_arranging) {
        m_resizePending = true;
        return;
    }
    resized();
}

void TaskListView::resized() {
    // Another width wraps the texts anew; the rows go straight to their places.
    const RowHeights::Look look = currentLook();
    if (look == m_heights.look()) {
        realise(true);
        return;
    }
    m_heights.setLook(look);
    takeItems(true);
    realise(false);
}

void TaskListView::moveEvent(QMoveEvent*) {
    // Scrolled.
    realise(true);
}

void TaskListView::showEvent(QShowEvent*) {
    realise(true);
    if (m_guessedFrom < m_lines.size())
        m_measuring->start();
}

void TaskListView::mousePressEvent(QMouseEvent* event) {
    // Empty list space is not the window's background: it does not move the window.
    event->accept();
}

// The Menu key: the menu of the selected task the keys move, under its row.
void TaskListView::contextMenuEvent(QContextMenuEvent* event) {
    const SelectionModel& sel = *m_context.sel;
    const std::optional<TaskId>& lead = sel.leadID();
    RowView* target =
        event->reason() == QContextMenuEvent::Keyboard && lead && sel.selection().contains(*lead)
            ? row(*lead)
            : nullptr;
    if (!target) {
        event->ignore();
        return;
    }
    event->accept();
    QMenu* menu = target->makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(target->mapToGlobal(QPoint(0, target->height())));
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
    // A row dragged over rows still springing to their places may be let go in a gap between
    // them: that is not the empty space below the rows, which sends it to the end.
    if (m_actions->draggingID() && event->position().y() < m_contentHeight) {
        m_actions->rowDropPerformed();
        return;
    }
    m_actions->dropOnList(event->mimeData());
}

} // namespace wendle
