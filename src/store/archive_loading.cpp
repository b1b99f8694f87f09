#include "store/store.h"

#include <QMetaObject>
#include <QPointer>

namespace wendle {

namespace {
const Archive noArchive;
} // namespace

// Today's lists from the file, and its archive decoding on its own thread. A file whose other
// parts do not decode is left to the usual load, which falls back to the starter tasks.
bool Store::loadDeferringArchive(const QByteArray& bytes) {
    std::optional<DeferredDayFile> deferred = decodeDayFileDeferringArchive(bytes);
    if (!deferred)
        return false;
    DayFile& file = deferred->file;
    m_storedDate = file.date;
    m_items = file.items;
    m_tomorrow = file.tomorrow.value_or(TodoList{});
    m_scheduled = file.scheduled.value_or(ScheduledList{});
    m_onDisk.worthKeeping = true;
    m_newestArchiveDay = decodeNewestArchiveDay(bytes, deferred->archive);
    m_archivePending = true;
    m_archiveLoad.start(bytes, std::move(deferred->archive), [this] {
        QMetaObject::invokeMethod(this, &Store::archiveArrived, Qt::QueuedConnection);
    });
    return true;
}

const Archive& Store::archive() const {
    if (!m_archivePending)
        return m_archive;
    const std::optional<Archive>& decoded = m_archiveLoad.result();
    return decoded ? *decoded : noArchive;
}

std::optional<ArchiveDay> Store::newestArchiveDay() const {
    if (m_archivePending)
        return m_newestArchiveDay;
    if (m_archive.isEmpty())
        return std::nullopt;
    return m_archive.constFirst();
}

bool Store::haveArchive() {
    if (!m_archivePending)
        return !m_archiveFailed;
    m_archivePending = false;
    m_newestArchiveDay.reset();
    const std::optional<Archive>& decoded = m_archiveLoad.result();
    if (!decoded) {
        m_archiveFailed = true;
        return false;
    }
    m_archive = *decoded;
    m_onDisk.lists.archive = m_archive;
    Q_EMIT archiveChanged();
    return true;
}

// On the first turn of the event loop after the decoding ended, unless a change took the
// archive in before. An operation that found the archive undecodable made no change: the
// starter tasks come in here, between operations.
void Store::archiveArrived() {
    if (!haveArchive() && m_archiveFailed)
        fallBackToStarterTasks();
}

// The file was unreadable after all: what a load of it gives, as if its archive had been decoded
// with the rest. The file is moved aside before the first save, as at start.
void Store::fallBackToStarterTasks() {
    m_archiveFailed = false;
    m_storedDate = todayKey();
    m_storedDateAhead = false;
    m_items = starterTasks();
    m_archive = {};
    m_tomorrow = {};
    m_scheduled = {};
    m_unreadableOnDisk = true;
    m_onDisk.date = m_storedDate;
    m_onDisk.lists = snapshot();
    m_onDisk.worthKeeping = false;
    m_undoStack.clear();
    m_redoStack.clear();
    m_lastSnapshotAt.reset();
    m_pendingArchive.clear();
    if (!m_sweepingIDs.isEmpty())
        setSweepingIDs({});
    Q_EMIT itemsChanged();
    Q_EMIT archiveChanged();
    Q_EMIT tomorrowChanged();
    Q_EMIT scheduledChanged();
    resyncArrivalNotifications();
}

} // namespace wendle
