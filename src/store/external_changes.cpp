#include "platform/disk_io.h"
#include "platform/scheduler.h"
#include "store/day_merge.h"
#include "store/day_rollover.h"
#include "store/store.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace wendle {

namespace {

// A burst of writes (a script, a sync tool writing in pieces) is looked at once it has been
// quiet this long, or after the longer wait when it never is.
constexpr int settleMs = 300;
constexpr qint64 longestWaitMs = 2000;

// The version Wendle held when another program's replaced it, and another program's version
// that a merge is about to change.
const QString replacedPrefix = QStringLiteral("today.replaced-");
const QString otherPrefix = QStringLiteral("today.other-");

DayLists onDay(const DayLists& lists, const DayKey& date, const DayKey& day) {
    return date == day ? lists : rolledOver(lists, date, day);
}

// A list the other version holds as the store does is taken as the store holds it: one copy in
// memory instead of two, and the day file encoder keeps what it encoded of it.
DayLists sharingUnchanged(DayLists theirs, const DayLists& current) {
    if (theirs.items == current.items)
        theirs.items = current.items;
    if (theirs.archive == current.archive)
        theirs.archive = current.archive;
    if (theirs.tomorrow == current.tomorrow)
        theirs.tomorrow = current.tomorrow;
    if (theirs.scheduled == current.scheduled)
        theirs.scheduled = current.scheduled;
    return theirs;
}

} // namespace

void Store::watchDayFile() {
    if (!m_services.dayFileWatcher)
        return;
    m_services.dayFileWatcher->watch(m_fileURL, [store = QPointer<Store>(this)](FileEvent event) {
        if (store)
            store->dayFileMayHaveChanged(event);
    });
}

// Every write of the store's own comes here too; it costs one look at the file's stamp.
void Store::dayFileMayHaveChanged(FileEvent event) {
    if (event == FileEvent::writtenInPlace)
        m_contentCheckDue = true;
    if (!m_firstNoticeAt)
        m_firstNoticeAt = now();
    const quint64 notice = ++m_lastNotice;
    m_services.scheduler->after(settleMs, this, [this, notice] {
        if (!m_firstNoticeAt)
            return; // an overdue look already saw this notice
        const bool overdue = m_firstNoticeAt->msecsTo(now()) >= longestWaitMs;
        if (notice != m_lastNotice && !overdue)
            return;
        m_firstNoticeAt.reset();
        // A write of the store's own may be renaming its file into place: the file is looked
        // at once the writer's outcome is in.
        if (!m_writer->idle()) {
            m_diskCheckDue = true;
            takeWriteOutcomes();
            return;
        }
        // Changes of Wendle's own that are not on disk yet are older than the other program's
        // version: a newer one would have been saved, and every save looks at the file first.
        if (takeInChangedDayFile(MergeSide::theirs) == DiskCheck::needsWrite)
            save();
    });
}

Store::DiskCheck Store::takeInChangedDayFile(MergeSide newer) {
    if (m_loading || m_reconciling)
        return DiskCheck::unchanged;
    // Merged with the whole archive, or not at all while it turns out undecodable.
    if (!haveArchive())
        return DiskCheck::handled;
    const std::optional<FileStamp> stamp = m_disk->stamp(m_fileURL);
    if (stamp == m_onDisk.stamp && !m_contentCheckDue)
        return DiskCheck::unchanged;
    m_contentCheckDue = false;
    if (!stamp) {
        if (!m_onDisk.stamp)
            return DiskCheck::unchanged; // there has been no file yet
        // Removed, or a link left dangling: the store's state is written back.
        m_onDisk.digest = {};
        m_onDisk.stamp.reset();
        return DiskCheck::needsWrite;
    }
    const std::optional<QByteArray> bytes = m_disk->readFile(m_fileURL);
    const FileDigest digest = FileDigest::of(bytes.value_or(QByteArray()));
    if (bytes && digest == m_onDisk.digest) {
        m_onDisk.stamp = stamp;
        return DiskCheck::unchanged;
    }
    const std::optional<DayFile> file = bytes ? decodeDayFile(*bytes) : std::nullopt;
    if (!file) {
        // Never taken: the write that follows moves it aside first, as at start.
        m_unreadableOnDisk = true;
        m_onDisk.digest = digest;
        m_onDisk.stamp = stamp;
        m_onDisk.worthKeeping = false;
        return DiskCheck::needsWrite;
    }

    takeIn(*file, *bytes, *stamp, newer);
    return DiskCheck::handled;
}

void Store::takeIn(const DayFile& file, const QByteArray& bytes, const FileStamp& stamp,
                   MergeSide newer) {
    const DayLists theirs = sharingUnchanged(listsOf(file), snapshot());
    m_unreadableOnDisk = false;
    if (file.date == m_storedDate && theirs == snapshot()) {
        // The same tasks in other bytes (another writer's formatting, or this state written
        // elsewhere): nothing to reload, and nothing left unsaved.
        m_onDisk = {FileDigest::of(bytes), stamp, file.date, snapshot(), false};
        noteSaveOutcome(false, 0);
        return;
    }
    m_reconciling = true;
    const bool ownChanges = m_storedDate != m_onDisk.date || snapshot() != m_onDisk.lists;
    const DayKey today = todayKey();
    if (!ownChanges) {
        // Nothing of Wendle's own is missing from the disk: the file is taken as it is.
        if (m_onDisk.worthKeeping)
            keepCopy(replacedPrefix, encodeDayFile(dayFileOf(m_onDisk.date, m_onDisk.lists)));
        m_onDisk = {FileDigest::of(bytes), stamp, file.date, theirs, false};
        noteSaveOutcome(false, 0);
        applyReloaded(file.date, theirs);
    } else {
        keepCopy(otherPrefix, bytes);
        // The versions merge at one day: theirs when they agree (the day change comes after,
        // as usual), else the latest of their days and this clock's, each older one rolled over
        // to it as a load would. A version from a machine where the next day has already begun
        // is not closed again here.
        const bool oneDay = m_onDisk.date == m_storedDate && file.date == m_storedDate;
        const DayKey day =
            oneDay ? m_storedDate : std::max({today, file.date, m_storedDate, m_onDisk.date});
        DayLists merged = mergeDayLists(onDay(m_onDisk.lists, m_onDisk.date, day),
                                        onDay(snapshot(), m_storedDate, day),
                                        onDay(theirs, file.date, day), newer);
        sortScheduledByDate(merged.scheduled);
        m_onDisk = {FileDigest::of(bytes), stamp, file.date, theirs, false};
        applyReloaded(day, std::move(merged));
    }
    m_storedDateAhead = m_storedDate > today;
    // What the reload leaves to write (the day change, the merged lists) is written as given:
    // the file is not looked at again.
    rolloverIfNeeded();
    if (m_storedDate != m_onDisk.date || snapshot() != m_onDisk.lists)
        save();
    m_reconciling = false;
    Q_EMIT reloaded();
}

// The new lists arrive as any change does, through their signals, but as one step that cannot
// be undone: the undo history held states the other version never had.
void Store::applyReloaded(const DayKey& date, DayLists lists) {
    const bool suppressed = std::exchange(m_suppressUndo, true);
    const bool held = std::exchange(m_holdSaves, true);
    m_storedDate = date;
    if (lists.items != m_items)
        setItems(std::move(lists.items));
    if (lists.archive != m_archive)
        setArchive(std::move(lists.archive));
    if (lists.tomorrow != m_tomorrow)
        setTomorrow(std::move(lists.tomorrow));
    if (lists.scheduled != m_scheduled)
        setScheduled(std::move(lists.scheduled));
    m_holdSaves = held;
    m_undoStack.clear();
    m_redoStack.clear();
    m_lastSnapshotAt.reset();
    // Ticked tasks that came in are filed as after a start.
    m_suppressUndo = false;
    scheduleCompletedSweep();
    m_suppressUndo = suppressed;
}

} // namespace wendle
