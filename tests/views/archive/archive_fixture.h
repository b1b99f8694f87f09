#pragma once

#include "view_fixture.h"
#include "views/archive/archive_area.h"
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_timeline.h"
#include "views/archive/archive_today_rule.h"
#include "views/archive/archive_view.h"
#include "views/archive/scheduled_editing.h"
#include "views/archive/scheduled_row.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace wendle::test {

inline ArchivedItem archived(const QString& text, bool completed = true,
                             const QStringList& notes = {}) {
    return {QUuid::createUuid(), text, completed, notes};
}

inline ScheduledItem scheduledOn(const DayKey& day, const QString& text,
                                 const QStringList& notes = {}) {
    return {QUuid::createUuid(), day, TodoItem::make(text, notes)};
}

// The today window with its archive open, on the real store. The clock stands on Monday
// 15 June 2026, 10:00.
struct ArchiveFixture {
    ViewFixture f;

    Store& store() { return f.store(); }
    ArchiveView* pane() const { return f.view->findChild<ArchiveView*>(); }
    ArchiveTimeline* timeline() const { return pane()->timeline(); }
    ArchivePastView* past() const { return timeline()->past(); }
    QScrollBar* scrollBar() const { return pane()->scrollArea()->verticalScrollBar(); }
    ScheduledEditing& editing() const { return pane()->editing(); }

    // Fills the archive and the scheduled list, then opens the pane and lets its opening run.
    void open(const Archive& archive, const ScheduledList& scheduled = {}) {
        f.start({});
        store().setArchive(archive);
        store().setScheduled(scheduled);
        f.ui->setShowingArchive(true);
        QApplication::processEvents();
        f.time().advance(50);
        QApplication::processEvents();
    }

    ScheduledRow* row(const ScheduledItem& entry) const {
        return timeline()->scheduledRow(entry.id);
    }

    const ScheduledItem* stored(const TaskId& entryID) {
        for (const ScheduledItem& entry : store().scheduled()) {
            if (entry.id == entryID)
                return &entry;
        }
        return nullptr;
    }

    void clickEntry(const TaskId& id, Qt::KeyboardModifiers modifiers = {}) {
        const QRect rect = past()->entryRect(id);
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(past(), Qt::LeftButton, modifiers, rect.center());
    }

    // Opens a context menu as a right click does and triggers one of its items; false when
    // the menu has no such item.
    bool chooseFromMenu(QWidget* target, QPoint at, const QString& menuName,
                        const QString& action) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        auto* menu = target->findChild<QMenu*>(menuName);
        if (!menu)
            return false;
        QAction* chosen = menu->findChild<QAction*>(action);
        menu->setAttribute(Qt::WA_DeleteOnClose, false);
        menu->close();
        QApplication::processEvents();
        QApplication::setActiveWindow(f.view.get());
        if (chosen)
            chosen->trigger();
        delete menu;
        QApplication::processEvents();
        return chosen != nullptr;
    }
};

} // namespace wendle::test
