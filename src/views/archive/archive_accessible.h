#pragma once

#include "views/archive/archive_days.h"
#include "views/common/leaf_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace wendle {

class ArchivePastView;
class ArchiveTimeline;
class ScheduledRow;

// The archive pane as assistive technology reads it: a list of the scheduled entries and, within
// it, the list of past entries, each item with its day in its description and done or not done
// as its checked state. The past entries are painted by one widget; their items are made when
// first asked for, so that years of archive cost nothing until a reader walks them.
namespace archiveAccessible {

// Gives the archive's widgets their interfaces; before the first of them is made.
void install();

// The past view's days were replaced: tells readers which entries came, went or changed.
void daysChanged(ArchivePastView* view);

// The past view has the focus: the lead entry is where a reader is.
void focusLead(ArchivePastView* view);

} // namespace archiveAccessible

// The past view: a list whose children are its entries, made on demand and kept while the
// entry is shown.
class ArchivePastAccessible : public QAccessibleWidget {
public:
    explicit ArchivePastAccessible(ArchivePastView* view);
    ~ArchivePastAccessible() override;

    ArchivePastView* view() const;

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // How many entry items exist now, for checking that they are made only when asked for.
    int madeChildren() const { return int(m_made.size()); }

    // The entry at a position in the list, in the view's days; false past the end.
    bool locate(int index, int* day, int* entry) const;
    // An entry's position, or -1 once it is no longer shown; hint is where it was.
    int indexOf(const TaskId& id, int hint) const;
    const ArchivedItem* entryAt(int index) const;
    QAccessibleInterface* itemFor(const TaskId& id) const;

    // What the last change of the days was, as told to readers.
    struct Change {
        QAccessibleTableModelChangeEvent::ModelChangeType type =
            QAccessibleTableModelChangeEvent::ModelReset;
        int first = -1, last = -1; // the entries that came or went
        QList<TaskId> ticked;      // items whose done state changed
        bool any = false;          // false: nothing came, went or changed
    };
    const Change& lastChange() const { return m_change; }

    // Catches up with the view's days: items of entries that are gone are dropped, and
    // readers hear what came, went or changed.
    void sync() const;

private:
    void tell(const QList<archiveDays::PastDay>& before) const;

    mutable QList<archiveDays::PastDay> m_seen; // the days the positions below are of
    mutable QList<int> m_firstOfDay; // position of each day's first entry, and the total last
    mutable QHash<TaskId, QAccessible::Id> m_made;
    mutable Change m_change;
};

// One past entry: named by its text, its day and notes in the description. Pressed, it is
// selected as by a click; its menu is the one a right click opens.
class ArchiveEntryAccessible : public LeafAccessible {
public:
    ArchiveEntryAccessible(ArchivePastView* view, const TaskId& id, int index);

    const TaskId& id() const { return m_id; }
    // Its position in the list now, or -1 once the entry is gone.
    int index() const;
    void setIndex(int index) { m_index = index; }
    // The entry is gone and its item about to be: valid still while readers are told.
    void setLeaving() { m_leaving = true; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    ArchivePastAccessible* list() const;

    QPointer<ArchivePastView> m_view;
    TaskId m_id;
    mutable int m_index;
    bool m_leaving = false;
};

// A scheduled entry: a list item named by its text, its day and notes in the description.
class ScheduledRowAccessible : public QAccessibleWidget {
public:
    explicit ScheduledRowAccessible(ScheduledRow* row);
    QString text(QAccessible::Text t) const override;
};

// The time line: a list of the scheduled entries, then the archive's message or the past list.
class ArchiveTimelineAccessible : public QAccessibleWidget {
public:
    explicit ArchiveTimelineAccessible(ArchiveTimeline* timeline);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> parts() const;
};

} // namespace wendle
