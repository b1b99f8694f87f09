#pragma once

#include "model/day_file_codec.h"
#include "model/todo_item.h"
#include "platform/file_watcher.h"
#include "store/archive_load.h"
#include "store/archive_search_index.h"
#include "store/day_file_writer.h"
#include "store/day_lists.h"
#include "store/known_day_file.h"
#include "store/three_way.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace wendle {

class Clock;
class DiskIo;
class NotificationCenter;
class Scheduler;

// What the store needs from the world around it. Everything is passed in, so that tests run the
// store on a temporary folder with a manual clock.
struct StoreServices {
    QString dataRoot; // the per-user data directory; the data folder is its "Wendle"
    Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    std::function<void()> beep;         // the alert sound; may be empty
    std::function<bool()> reduceMotion; // the desktop asks for less animation; may be empty
    NotificationCenter* notifications = nullptr;
    std::shared_ptr<DiskIo> disk;          // null: the real file system
    FileWatcher* dayFileWatcher = nullptr; // tells of changes to the day file; may be null
    // The day file is encoded and written on a thread of its own, so a change never waits for
    // the disk; without it each change writes in its own flow, as tests mostly want.
    bool writeInBackground = false;
    // Decode the archive on a thread of its own, so that today's lists are ready before it
    // (archive() waits for it, and archiveChanged() tells when it is in).
    bool archiveInBackground = false;
};

struct ParsedEntry {
    TodoItem item;
    std::optional<DayKey> sendDate;
};

// The one owner of all task state. Every assignment of one of the four lists runs the same
// change protocol: an undo snapshot, the new value stored and announced, a save of the whole
// day file, then the follow-up of that list.
class Store : public QObject {
    Q_OBJECT

public:
    explicit Store(StoreServices services, QObject* parent = nullptr);
    ~Store() override;

    const TodoList& items() const { return m_items; }
    // Waits for an archive still being decoded.
    const Archive& archive() const;
    bool archiveLoaded() const { return !m_archivePending; }
    // The archive's first day, known before the rest of the archive is in.
    std::optional<ArchiveDay> newestArchiveDay() const;
    const TodoList& tomorrow() const { return m_tomorrow; }
    const ScheduledList& scheduled() const { return m_scheduled; }
    const QSet<TaskId>& sweepingIDs() const { return m_sweepingIDs; }
    // Ticked tasks whose completion sweep is under way.
    const QSet<TaskId>& pendingArchive() const { return m_pendingArchive; }

    void setItems(TodoList items);
    void setArchive(Archive archive);
    void setTomorrow(TodoList tomorrow);
    void setScheduled(ScheduledList scheduled);

    const DayKey& storedDate() const { return m_storedDate; }
    const QString& fileURL() const { return m_fileURL; }
    QString dataFolder() const;

    // Whether the most recent write did not reach the disk; the quit path retries it once.
    // With writes in the background it tells of the latest write that has ended.
    bool lastSaveFailed() const { return m_lastSaveFailed; }
    // The errno that save failed with; 0 after a good save or when the disk gave no reason.
    int lastSaveError() const { return m_lastSaveError; }
    // Waits for the writes under way, then writes once more if the last one failed; false when
    // that failed too, or the time ran out first.
    bool retryFailedSave(std::chrono::milliseconds limit = DayFileWriter::finishLimit);
    // Waits until every change made so far has been written or has failed, and takes in what
    // came of it; false when the time ran out first.
    bool flush(std::chrono::milliseconds limit = DayFileWriter::finishLimit);

    void undo();
    void redo();
    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }

    static TodoList starterTasks();

    // The present moment and the day it belongs to, from the injected clock.
    QDateTime now() const;
    DayKey todayKey() const;
    bool isWeekendToday() const;

    // Day rollover.
    void rolloverIfNeeded();

    // Arrival notifications.
    void resyncArrivalNotifications();

    // Entry syntax.
    static std::optional<ParsedEntry> parseEntry(const QString& line, const QDateTime& now);
    void addLines(const QString& text, bool toTomorrow);
    // How many tasks addLines() makes of the text.
    static qsizetype entryCount(const QString& text);

    // Today's list.
    void setDone(const QList<TaskId>& ids, bool done);
    void setHighlight(const QList<TaskId>& ids, bool highlighted);
    void removeMany(const QList<TaskId>& ids);
    void tomorrowMany(const QList<TaskId>& ids);
    void togglePinTop(const TaskId& id);
    void moveItem(const TaskId& id, const TaskId& before);
    void moveToEnd(const TaskId& id);
    void moveBy(const TaskId& id, int offset);
    QString dayAsText() const;

    // Archive and scheduled tasks.
    QList<TaskId> archivedIDsInOrder(const QString& query) const;
    // The same entries by their places in archive(); nullopt when the query is blank and every
    // entry is shown. For what runs on every keystroke over years of archive.
    std::optional<QList<ArchivePlace>> archiveMatches(const QString& query) const;
    // Readies the archive search off this thread, for a pane about to be searched.
    void prepareArchiveSearch() const;
    qsizetype archivedCount(const QString& query) const;
    void removeArchived(const QSet<TaskId>& ids);
    void bringBackMany(const QSet<TaskId>& ids);
    // By value: the task may be one of today's list, which the operation replaces.
    void sendToDay(TodoItem item, DayKey day);
    void removeScheduled(const TaskId& id);
    void editScheduled(const TaskId& id, const QString& text);
    std::optional<int> addScheduledNote(const TaskId& id);
    void editScheduledNote(const TaskId& id, int index, const QString& text);
    void bringForward(const TaskId& id);

Q_SIGNALS:
    void itemsChanged();
    void archiveChanged();
    void tomorrowChanged();
    void scheduledChanged();
    void sweepingIDsChanged();
    // A save failed after a good one, succeeded after a failed one, or failed for another reason.
    void saveFailureChanged();
    // Another program changed the day file, and the lists now hold its version or both versions
    // merged, after the day change where one was due; each changed list announced itself first.
    // Undo history ends here.
    void reloaded();

private:
    using Snapshot = DayLists;

    // Holds the saves of an operation that assigns several lists and writes the day file once
    // when the outermost one ends: a crash between two writes would leave a task in two lists
    // or in none.
    class SaveBatch {
    public:
        explicit SaveBatch(Store& store);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        Store& m_store;
        bool m_outer;
    };

    // Construction and storage.
    void resolveDataFolder();
    void load();
    bool loadDeferringArchive(const QByteArray& bytes);
    // Whether the archive is in, taking it when it has been decoded; false once it turned out
    // undecodable, until the starter tasks replace the whole file's lists. Every change and
    // every save begins here, so none sees the archive half loaded or writes a file without it.
    bool haveArchive();
    void archiveArrived();
    void fallBackToStarterTasks();
    void removeStaleTemporaryFiles();
    void save();
    void takeWriteOutcomes();
    void noteSaveOutcome(bool failed, int error);
    void backupIfNeeded(const DayKey& stamp);
    void keepCopy(const QString& prefix, const QByteArray& bytes);

    // A day file changed by another program.
    enum class DiskCheck { unchanged, needsWrite, handled };
    void watchDayFile();
    void dayFileMayHaveChanged(FileEvent event);
    DiskCheck takeInChangedDayFile(MergeSide newer);
    void takeIn(const DayFile& file, const QByteArray& bytes, const FileStamp& stamp,
                MergeSide newer);
    void applyReloaded(const DayKey& date, DayLists lists);

    // Undo.
    void pushUndo();
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // Completion sweep.
    void scheduleCompletedSweep();
    void sweepFirstPhase(const TaskId& id);
    void sweepSecondPhase(const TaskId& id);
    void sweepCompleted(const TaskId& id);
    void addToTodayArchive(const ArchivedItem& entry);
    void setSweepingIDs(QSet<TaskId> ids);

    // Arrival notifications.
    void pushArrivalRequests(const ScheduledList& upcoming);

    // Entry syntax.
    void commit(TodoItem item, std::optional<DayKey> sendDate, bool toTomorrow);
    void commitAll(const QList<ParsedEntry>& entries, bool toTomorrow);

    // A task coming onto today's list: a pinned one at the top, any other at the end.
    static void placeOnList(TodoList& list, TodoItem item);
    // A new entry at the end of the scheduled list, then the list in date order: two
    // assignments, one day file write.
    void addScheduled(DayKey day, TodoItem item);
    // Ascending by day key as text; equal days keep their order.
    static void sortScheduledByDate(ScheduledList& list);

    StoreServices m_services;
    std::shared_ptr<DiskIo> m_disk;

    TodoList m_items;
    Archive m_archive;
    TodoList m_tomorrow;
    ScheduledList m_scheduled;
    DayKey m_storedDate;
    bool m_loading = false;
    QString m_fileURL;
    QSet<TaskId> m_pendingArchive;
    QSet<TaskId> m_sweepingIDs;
    QList<Snapshot> m_undoStack;
    QList<Snapshot> m_redoStack;
    bool m_suppressUndo = false;
    std::optional<QDateTime> m_lastSnapshotAt;

    bool m_holdSaves = false; // a SaveBatch is open
    mutable ArchiveSearchIndex m_archiveSearch;
    ArchiveLoad m_archiveLoad;
    bool m_archivePending = false; // decoding on its thread, not taken yet
    bool m_archiveFailed = false;  // did not decode: changes wait for the starter tasks
    std::optional<ArchiveDay> m_newestArchiveDay; // while the archive is pending

    std::unique_ptr<DayFileWriter> m_writer;
    bool m_lastSaveFailed = false;
    int m_lastSaveError = 0;
    bool m_unreadableOnDisk = false; // the day file on disk failed to decode and is not kept yet

    KnownDayFile m_onDisk;
    bool m_storedDateAhead = false; // storedDate is a later day, taken from another's file
    bool m_reconciling = false; // taking in another program's version; its writes look no further
    bool m_contentCheckDue = false; // written in place: the file's stamp alone may not tell
    bool m_diskCheckDue = false;    // a notice came while a write was under way
    bool m_foreignFound = false;    // the writer found another program's version and held back
    quint64 m_lastNotice = 0;       // counts the watcher's notices, so only the last one acts
    std::optional<QDateTime> m_firstNoticeAt; // of the notices not looked at yet
};

} // namespace wendle
