#pragma once

#include "model/day_file.h"
#include "platform/disk_io.h"
#include "store/day_lists.h"
#include "store/known_day_file.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace wendle {

// What one write of the day file came to.
struct WriteOutcome {
    bool written = false;
    // Another program's version stood where the last write left the file: nothing was written,
    // and the store takes that version in before it writes again.
    bool foreign = false;
    int error = 0;           // the errno of a failed write
    bool movedAside = false; // the unreadable file it was to keep is kept, or gone
    FileDigest digest;       // of the bytes written
    std::optional<FileStamp> stamp;
    DayKey date; // what the file now holds
    DayLists lists;
};

// Encodes and writes the day file, and makes its daily backups, in the order they are asked
// for: on a thread of its own, so that the caller never waits for the disk, or in the caller's
// flow. A write asked for while an earlier one still waits replaces it, so a burst of changes
// costs one write of its latest state; each write holds one whole state. Each write encodes the
// whole state afresh and keeps none of its bytes: a few milliseconds of this thread's time at
// forty years of archive, against memory the size of the file for a cache.
class DayFileWriter {
public:
    struct Paths {
        QString dayFile;
        QString backupsFolder;
    };
    // With a thread of its own, ready is called on that thread whenever outcomes wait to be
    // taken; it must not call back in, only post.
    DayFileWriter(std::shared_ptr<DiskIo> disk, Paths paths, bool ownThread,
                  std::function<void()> ready);
    // Waits a bounded time for what is asked to be done; a writer stuck on the disk longer is
    // left to finish on its own.
    ~DayFileWriter();
    DayFileWriter(const DayFileWriter&) = delete;
    DayFileWriter& operator=(const DayFileWriter&) = delete;

    // unreadableStamp, when given, names the moment for moving the undecodable file that is on
    // disk aside before any write replaces it; it stands until the move is done. onDisk, when
    // given, is the stamp of the file the caller has just looked at (nothing: no file); without
    // it a write expects the file as the writer's own last write left it.
    void write(DayFile file, const QString& unreadableStamp = {},
               std::optional<std::optional<FileStamp>> onDisk = std::nullopt);
    void backup(const DayKey& stamp);

    // Nothing waits, runs, or has an outcome not taken yet.
    bool idle() const;
    QList<WriteOutcome> takeOutcomes();
    // Until nothing waits or runs; false when the deadline came first.
    bool waitUntilDone(std::chrono::steady_clock::time_point deadline);

    // How long the owner waits for the writer when it goes.
    static constexpr std::chrono::seconds finishLimit{5};

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared; // with the thread, which may outlive this object
    std::thread m_thread;
};

} // namespace wendle
