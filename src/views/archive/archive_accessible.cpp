#include "views/archive/archive_accessible.h"

#include "language/i18n.h"
#include "state/selection_model.h"
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_selection.h"
#include "views/archive/archive_timeline.h"
#include "views/archive/scheduled_row.h"
#include "views/common/accessible_factory.h"
#include "views/common/text_block.h"

#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int itemsToldOneByOne = 100;

// The day first, as the header above the entry reads; then the notes shown with it.
QString describe(const QString& day, const QStringList& notes) {
    QString text = day;
    for (const QString& note : notes) {
        if (!note.isEmpty())
            text += u'\n' + note;
    }
    return text;
}

ArchivePastAccessible* pastInterface(ArchivePastView* view) {
    return dynamic_cast<ArchivePastAccessible*>(QAccessible::queryAccessibleInterface(view));
}

QList<TaskId> flatIDs(const QList<archiveDays::PastDay>& days) {
    QList<TaskId> ids;
    for (const archiveDays::PastDay& day : days) {
        for (const ArchivedItem& entry : day.entries)
            ids.append(entry.id);
    }
    return ids;
}

} // namespace

namespace archiveAccessible {

void install() {
    useAccessible<ArchivePastView, ArchivePastAccessible>();
    useAccessible<ArchiveTimeline, ArchiveTimelineAccessible>();
    useAccessible<ScheduledRow, ScheduledRowAccessible>();
}

void daysChanged(ArchivePastView* view) {
    // Without a reader the items catch up when next asked for.
    if (!QAccessible::isActive())
        return;
    if (ArchivePastAccessible* list = pastInterface(view))
        list->sync();
}

void focusLead(ArchivePastView* view) {
    if (!QAccessible::isActive() || !view->hasFocus())
        return;
    const std::optional<TaskId> lead = view->keyboardEntry();
    ArchivePastAccessible* list = pastInterface(view);
    QAccessibleInterface* item = lead && list ? list->itemFor(*lead) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace archiveAccessible

// The past list.

ArchivePastAccessible::ArchivePastAccessible(ArchivePastView* view)
    : QAccessibleWidget(view, QAccessible::List) {
    SelectionModel* sel = view->context().sel;
    QObject::connect(sel, &SelectionModel::archiveSelectionChanged, view, [view] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent selection(view, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&selection);
        archiveAccessible::focusLead(view);
    });
}

ArchivePastAccessible::~ArchivePastAccessible() {
    for (const QAccessible::Id id : std::as_const(m_made))
        QAccessible::deleteAccessibleInterface(id);
}

ArchivePastView* ArchivePastAccessible::view() const {
    return static_cast<ArchivePastView*>(widget());
}

QString ArchivePastAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return I18n::t(u"Past days"_s);
    return QAccessibleWidget::text(t);
}

void ArchivePastAccessible::sync() const {
    const QList<archiveDays::PastDay>& days = view()->days();
    if (!m_firstOfDay.isEmpty() && days.isSharedWith(m_seen))
        return;
    const QList<archiveDays::PastDay> before = std::exchange(m_seen, days);
    m_firstOfDay.clear();
    m_firstOfDay.reserve(days.size() + 1);
    int total = 0;
    for (const archiveDays::PastDay& day : days) {
        m_firstOfDay.append(total);
        total += int(day.entries.size());
    }
    m_firstOfDay.append(total);
    tell(before);
}

int ArchivePastAccessible::childCount() const {
    if (view()->isHidden())
        return 0;
    sync();
    return m_firstOfDay.constLast();
}

bool ArchivePastAccessible::locate(int index, int* day, int* entry) const {
    if (index < 0 || index >= childCount())
        return false;
    // The last day that begins at or before index.
    const auto next = std::upper_bound(m_firstOfDay.cbegin(), m_firstOfDay.cend(), index);
    *day = int(next - m_firstOfDay.cbegin()) - 1;
    *entry = index - m_firstOfDay[*day];
    return true;
}

const ArchivedItem* ArchivePastAccessible::entryAt(int index) const {
    int day = 0, entry = 0;
    if (!locate(index, &day, &entry))
        return nullptr;
    return &view()->days()[day].entries[entry];
}

int ArchivePastAccessible::indexOf(const TaskId& id, int hint) const {
    if (const ArchivedItem* entry = entryAt(hint); entry && entry->id == id)
        return hint;
    const int total = childCount();
    for (int i = 0; i < total; ++i) {
        if (entryAt(i)->id == id)
            return i;
    }
    return -1;
}

QAccessibleInterface* ArchivePastAccessible::itemFor(const TaskId& id) const {
    if (const auto made = m_made.constFind(id); made != m_made.cend())
        return QAccessible::accessibleInterface(*made);
    const int index = indexOf(id, -1);
    return index < 0 ? nullptr : child(index);
}

QAccessibleInterface* ArchivePastAccessible::child(int index) const {
    const ArchivedItem* entry = entryAt(index);
    if (!entry)
        return nullptr;
    if (const auto made = m_made.constFind(entry->id); made != m_made.cend())
        return QAccessible::accessibleInterface(*made);
    auto* item = new ArchiveEntryAccessible(view(), entry->id, index);
    m_made.insert(entry->id, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ArchivePastAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const ArchiveEntryAccessible*>(child);
    return item && m_made.contains(item->id()) ? item->index() : -1;
}

QAccessibleInterface* ArchivePastAccessible::focusChild() const {
    const std::optional<TaskId> lead = view()->keyboardEntry();
    if (!view()->hasFocus() || !lead)
        return nullptr;
    return itemFor(*lead);
}

QAccessibleInterface* ArchivePastAccessible::childAt(int x, int y) const {
    const std::optional<TaskId> id = view()->entryAt(view()->mapFromGlobal(QPoint(x, y)));
    return id ? itemFor(*id) : nullptr;
}

void ArchivePastAccessible::tell(const QList<archiveDays::PastDay>& before) const {
    m_change = {};
    const QList<TaskId> was = flatIDs(before);
    const QList<TaskId> now = flatIDs(m_seen);

    // One run of entries came or went between what stayed in front and behind.
    qsizetype front = 0;
    while (front < was.size() && front < now.size() && was[front] == now[front])
        ++front;
    qsizetype back = 0;
    while (back < was.size() - front && back < now.size() - front &&
           was[was.size() - 1 - back] == now[now.size() - 1 - back])
        ++back;
    const int gone = int(was.size() - front - back);
    const int came = int(now.size() - front - back);
    // A few are told one by one, as entries that arrive or leave; a search that changes
    // thousands makes a new list.
    const bool oneByOne = came + gone <= itemsToldOneByOne;

    // The items of entries no longer shown go; the others learn their new places.
    if (!m_made.isEmpty()) {
        QHash<TaskId, int> position;
        position.reserve(now.size());
        for (int i = 0; i < now.size(); ++i)
            position.insert(now[i], i);
        for (auto it = m_made.begin(); it != m_made.end();) {
            auto* item =
                static_cast<ArchiveEntryAccessible*>(QAccessible::accessibleInterface(*it));
            const auto found = position.constFind(it.key());
            if (found != position.cend()) {
                item->setIndex(*found);
                ++it;
                continue;
            }
            if (oneByOne) {
                item->setLeaving();
                QAccessibleEvent event(item, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&event);
            }
            QAccessible::deleteAccessibleInterface(*it);
            it = m_made.erase(it);
        }
    }

    if (came > 0 || gone > 0) {
        m_change.any = true;
        if (gone == 0 || came == 0) {
            m_change.type = gone == 0 ? QAccessibleTableModelChangeEvent::RowsInserted
                                      : QAccessibleTableModelChangeEvent::RowsRemoved;
            m_change.first = int(front);
            m_change.last = int(front) + qMax(came, gone) - 1;
        }
        if (!oneByOne) {
            QAccessibleTableModelChangeEvent reset(const_cast<ArchivePastAccessible*>(this),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
            return;
        }
        // Without a reader nobody hears of them: they are made when first asked for.
        for (int k = 0; k < came && QAccessible::isActive(); ++k) {
            QAccessibleEvent event(child(int(front) + k), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&event);
        }
        return;
    }

    // The same entries: one may have been ticked or unticked elsewhere.
    if (m_made.isEmpty())
        return;
    QHash<TaskId, bool> done;
    for (const archiveDays::PastDay& day : before) {
        for (const ArchivedItem& entry : day.entries)
            done.insert(entry.id, entry.completed);
    }
    for (auto it = m_made.cbegin(); it != m_made.cend(); ++it) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(*it);
        const int index = static_cast<ArchiveEntryAccessible*>(item)->index();
        if (index < 0 || done.value(it.key()) == entryAt(index)->completed)
            continue;
        m_change.any = true;
        m_change.ticked.append(it.key());
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// A past entry.

ArchiveEntryAccessible::ArchiveEntryAccessible(ArchivePastView* view, const TaskId& id, int index)
    : m_view(view)
    , m_id(id)
    , m_index(index) {}

ArchivePastAccessible* ArchiveEntryAccessible::list() const {
    return m_view ? pastInterface(m_view) : nullptr;
}

int ArchiveEntryAccessible::index() const {
    ArchivePastAccessible* past = list();
    if (!past)
        return -1;
    m_index = past->indexOf(m_id, m_index);
    return m_index;
}

bool ArchiveEntryAccessible::isValid() const {
    return m_leaving || index() >= 0;
}

QWindow* ArchiveEntryAccessible::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ArchiveEntryAccessible::parent() const {
    return list();
}

QString ArchiveEntryAccessible::text(QAccessible::Text t) const {
    const int at = index();
    if (at < 0)
        return {};
    int day = 0, entry = 0;
    list()->locate(at, &day, &entry);
    const ArchivedItem& item = m_view->days()[day].entries[entry];
    switch (t) {
    case QAccessible::Name:
        return item.text;
    case QAccessible::Description:
        return describe(m_view->dayLabel(day), item.notes);
    default:
        return {};
    }
}

QRect ArchiveEntryAccessible::rect() const {
    const int at = index();
    if (at < 0)
        return {};
    int day = 0, entry = 0;
    list()->locate(at, &day, &entry);
    const QRect placed = m_view->placedEntryRect(day, entry);
    return QRect(m_view->mapToGlobal(placed.topLeft()), placed.size());
}

QAccessible::State ArchiveEntryAccessible::state() const {
    QAccessible::State state;
    const int at = index();
    if (at < 0) {
        state.invalid = true;
        return state;
    }
    const ArchivedItem* item = list()->entryAt(at);
    const SelectionModel& sel = *m_view->context().sel;
    state.selectable = true;
    state.multiSelectable = true;
    state.selected = sel.archiveSelection().contains(m_id);
    state.checkable = true;
    state.checked = item->completed;
    state.focusable = true;
    state.focused = m_view->hasFocus() && m_view->keyboardEntry() == m_id;
    state.readOnly = true;
    if (!m_view->isVisible()) {
        state.invisible = true;
    } else {
        int day = 0, entry = 0;
        list()->locate(at, &day, &entry);
        const QRect placed = m_view->placedEntryRect(day, entry);
        state.offscreen = !m_view->visibleRegion().intersects(placed);
    }
    return state;
}

QStringList ArchiveEntryAccessible::actionNames() const {
    return {pressAction(), showMenuAction()};
}

void ArchiveEntryAccessible::doAction(const QString& name) {
    if (!isValid() || !m_view)
        return;
    const ViewContext& context = m_view->context();
    if (name == pressAction()) {
        archiveSelection::selectEntry(*context.sel, *context.store, *context.ui, m_id, {});
    } else if (name == showMenuAction()) {
        QMenu* menu = m_view->makeContextMenu(m_id);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_view->mapToGlobal(m_view->entryRect(m_id).bottomLeft()));
    }
}

// A scheduled entry.

ScheduledRowAccessible::ScheduledRowAccessible(ScheduledRow* row)
    : QAccessibleWidget(row, QAccessible::ListItem) {}

QString ScheduledRowAccessible::text(QAccessible::Text t) const {
    const ScheduledItem& entry = static_cast<ScheduledRow*>(widget())->entry();
    switch (t) {
    case QAccessible::Name:
        return entry.item.text;
    case QAccessible::Description:
        return describe(archiveDays::futureLabel(entry.date), entry.item.notes);
    default:
        return QAccessibleWidget::text(t);
    }
}

// The time line.

ArchiveTimelineAccessible::ArchiveTimelineAccessible(ArchiveTimeline* timeline)
    : QAccessibleWidget(timeline, QAccessible::List) {}

QString ArchiveTimelineAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return I18n::t(u"Archive"_s);
    return QAccessibleWidget::text(t);
}

QList<QWidget*> ArchiveTimelineAccessible::parts() const {
    auto* timeline = static_cast<ArchiveTimeline*>(widget());
    QList<QWidget*> parts;
    for (ScheduledRow* row : timeline->scheduledRows())
        parts.append(row);
    for (QWidget* part :
         {static_cast<QWidget*>(timeline->message()), static_cast<QWidget*>(timeline->past())}) {
        if (!part->isHidden())
            parts.append(part);
    }
    return parts;
}

QAccessibleInterface* ArchiveTimelineAccessible::child(int index) const {
    const QList<QWidget*> shown = parts();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                              : nullptr;
}

int ArchiveTimelineAccessible::childCount() const {
    return int(parts().size());
}

int ArchiveTimelineAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? int(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

} // namespace wendle
