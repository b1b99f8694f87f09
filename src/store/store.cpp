#include "store/store.h"

#include "language/calendar.h"
#include "language/i18n.h"
#include "platform/clock.h"
#include "platform/disk_io.h"

namespace wendle {

namespace {
constexpr qint64 undoMergeWindowMs = 300;
constexpr qsizetype undoLimit = 100;
} // namespace

Store::Store(StoreServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_disk(m_services.disk ? m_services.disk : std::make_shared<DiskIo>()) {
    Q_ASSERT(m_services.clock && m_services.scheduler);
    m_loading = true;
    resolveDataFolder();
    m_writer = std::make_unique<DayFileWriter>(
        m_disk, DayFileWriter::Paths{m_fileURL, dataFolder() + QStringLiteral("/Backups")},
        m_services.writeInBackground, [this] {
            // On the writer's thread, which stops calling before the store goes; the outcome
            // is taken on the store's own.
            QMetaObject::invokeMethod(
                this, [this] { takeWriteOutcomes(); }, Qt::QueuedConnection);
        });
    watchDayFile();
    load();
    m_onDisk.date = m_storedDate;
    m_onDisk.lists = snapshot();
    m_loading = false;
    backupIfNeeded(m_storedDate);
    rolloverIfNeeded();
    if (m_archiveFailed)
        fallBackToStarterTasks();
    scheduleCompletedSweep();
}

Store::~Store() {
    // Its news of arrival is posted to this object: none may come once it is gone.
    m_archiveLoad.wait();
}

QDateTime Store::now() const {
    return m_services.clock->now();
}

DayKey Store::todayKey() const {
    return calendar::dayKey(now());
}

bool Store::isWeekendToday() const {
    return calendar::isWeekend(now().toLocalTime().date());
}

void Store::setItems(TodoList items) {
    if (!haveArchive())
        return;
    pushUndo();
    m_items = std::move(items);
    Q_EMIT itemsChanged();
    save();
    scheduleCompletedSweep();
}

void Store::setArchive(Archive archive) {
    if (!haveArchive())
        return;
    pushUndo();
    m_archive = std::move(archive);
    Q_EMIT archiveChanged();
    save();
}

void Store::setTomorrow(TodoList tomorrow) {
    if (!haveArchive())
        return;
    pushUndo();
    m_tomorrow = std::move(tomorrow);
    Q_EMIT tomorrowChanged();
    save();
}

void Store::setScheduled(ScheduledList scheduled) {
    if (!haveArchive())
        return;
    pushUndo();
    m_scheduled = std::move(scheduled);
    Q_EMIT scheduledChanged();
    save();
    resyncArrivalNotifications();
}

void Store::setSweepingIDs(QSet<TaskId> ids) {
    m_sweepingIDs = std::move(ids);
    Q_EMIT sweepingIDsChanged();
}

Store::Snapshot Store::snapshot() const {
    return {m_items, m_archive, m_tomorrow, m_scheduled};
}

void Store::pushUndo() {
    if (m_loading || m_suppressUndo)
        return;
    const QDateTime moment = now();
    // A burst of changes closer than the window is one step; a clock that went back counts too.
    if (m_lastSnapshotAt && m_lastSnapshotAt->msecsTo(moment) < undoMergeWindowMs) {
        m_lastSnapshotAt = moment;
        return;
    }
    m_lastSnapshotAt = moment;
    if (m_undoStack.size() >= undoLimit)
        m_undoStack.removeFirst();
    m_undoStack.append(snapshot());
    m_redoStack.clear();
}

void Store::restore(const Snapshot& from) {
    m_suppressUndo = true;
    {
        const SaveBatch batch(*this);
        setItems(from.items);
        setArchive(from.archive);
        setTomorrow(from.tomorrow);
        setScheduled(from.scheduled);
    }
    m_suppressUndo = false;
    m_lastSnapshotAt.reset();
}

void Store::undo() {
    if (m_undoStack.isEmpty()) {
        if (m_services.beep)
            m_services.beep();
        return;
    }
    const Snapshot previous = m_undoStack.takeLast();
    m_redoStack.append(snapshot());
    restore(previous);
}

void Store::redo() {
    if (m_redoStack.isEmpty()) {
        if (m_services.beep)
            m_services.beep();
        return;
    }
    const Snapshot next = m_redoStack.takeLast();
    m_undoStack.append(snapshot());
    restore(next);
}

TodoList Store::starterTasks() {
    return {
        TodoItem::make(I18n::t(QStringLiteral("Tick this task to see it filed away"))),
        TodoItem::make(I18n::t(QStringLiteral("Drag me to the top"))),
        TodoItem::make(I18n::t(QStringLiteral("Double-click a task to edit it"))),
        TodoItem::make(I18n::t(QStringLiteral("Right-click a task for everything else")),
                       {I18n::t(QStringLiteral(
                           "Notes sit underneath \u2014 try typing: milk // eggs // bread"))}),
    };
}

} // namespace wendle
