#include "store/day_file_writer.h"

#include "model/day_file_codec.h"
#include "store/backups.h"

#include <QFileInfo>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace wendle {

namespace {

// One thing to do: a write of the day file, or the backup of a day.
struct Step {
    std::optional<DayFile> file;
    DayKey backupStamp;
    std::optional<std::optional<FileStamp>> onDisk;
};

} // namespace

struct DayFileWriter::Shared {
    std::shared_ptr<DiskIo> disk;
    Paths paths;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Step> steps;
    bool running = false;
    bool stopping = false;
    QString unreadableStamp;           // an undecodable file is to be kept before the next write
    std::optional<FileStamp> expected; // of the file the next write replaces
    QList<WriteOutcome> outcomes;

    // Held while ready is called, so that the owner can switch it off before it goes.
    std::mutex readyMutex;
    std::function<void()> ready;

    bool busy() const { return running || !steps.empty(); }

    std::optional<WriteOutcome> perform(const Step& step, const QString& unreadable);
    bool keepUnreadable(const QString& stamp);
    void runOne(std::unique_lock<std::mutex>& lock);
    void loop();
};

// Behind a link the file it leads to is moved within its own folder and the link stays; a link
// to anything but a file is moved instead of what it leads to.
bool DayFileWriter::Shared::keepUnreadable(const QString& stamp) {
    const QString& path = paths.dayFile;
    if (!disk->exists(path))
        return true;
    const QString entry = disk->linkedFile(path).value_or(path);
    const QString target =
        QFileInfo(entry).path() + QStringLiteral("/today.unreadable-") + stamp + u".json";
    return disk->rename(entry, target);
}

std::optional<WriteOutcome> DayFileWriter::Shared::perform(const Step& step,
                                                           const QString& unreadable) {
    if (!step.file) {
        backupIfNeeded(*disk, paths.dayFile, paths.backupsFolder, step.backupStamp);
        return std::nullopt;
    }
    WriteOutcome outcome;
    // A version another program wrote since is not replaced unseen: the store takes it in
    // first. The file moved aside is no version to keep.
    if (unreadable.isEmpty() && disk->stamp(paths.dayFile) != expected) {
        outcome.foreign = true;
        return outcome;
    }
    const QByteArray bytes = encodeDayFile(*step.file);
    errno = 0;
    bool written = unreadable.isEmpty() || keepUnreadable(unreadable);
    outcome.movedAside = !unreadable.isEmpty() && written;
    if (written) {
        errno = 0;
        written = disk->writeFileAtomically(paths.dayFile, bytes);
    }
    outcome.written = written;
    outcome.error = written ? 0 : errno;
    if (written) {
        outcome.digest = FileDigest::of(bytes);
        outcome.stamp = disk->stamp(paths.dayFile);
        expected = outcome.stamp;
        outcome.date = step.file->date;
        outcome.lists = listsOf(*step.file);
    }
    return outcome;
}

void DayFileWriter::Shared::runOne(std::unique_lock<std::mutex>& lock) {
    const Step step = std::move(steps.front());
    steps.pop_front();
    const QString unreadable = step.file ? unreadableStamp : QString();
    if (step.onDisk)
        expected = *step.onDisk;
    running = true;
    lock.unlock();
    std::optional<WriteOutcome> outcome = perform(step, unreadable);
    lock.lock();
    running = false;
    if (outcome) {
        if (outcome->movedAside)
            unreadableStamp.clear();
        outcomes.append(std::move(*outcome));
    }
    changed.notify_all();
}

void DayFileWriter::Shared::loop() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !steps.empty(); });
        if (steps.empty())
            return; // stopping, and all is done
        runOne(lock);
        lock.unlock();
        {
            const std::lock_guard guard(readyMutex);
            if (ready)
                ready();
        }
        lock.lock();
    }
}

DayFileWriter::DayFileWriter(std::shared_ptr<DiskIo> disk, Paths paths, bool ownThread,
                             std::function<void()> ready)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->disk = std::move(disk);
    m_shared->paths = std::move(paths);
    if (!ownThread)
        return;
    m_shared->ready = std::move(ready);
    m_thread = std::thread([shared = m_shared] { shared->loop(); });
}

DayFileWriter::~DayFileWriter() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard guard(m_shared->readyMutex);
        m_shared->ready = nullptr;
    }
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->changed.notify_all();
    const bool done =
        m_shared->changed.wait_for(lock, finishLimit, [this] { return !m_shared->busy(); });
    lock.unlock();
    if (done)
        m_thread.join();
    else
        m_thread.detach(); // it holds its share of the state until the disk lets it go
}

void DayFileWriter::write(DayFile file, const QString& unreadableStamp,
                          std::optional<std::optional<FileStamp>> onDisk) {
    std::unique_lock lock(m_shared->mutex);
    if (!unreadableStamp.isEmpty() && m_shared->unreadableStamp.isEmpty())
        m_shared->unreadableStamp = unreadableStamp;
    std::deque<Step>& steps = m_shared->steps;
    // The write still waiting is replaced; one behind a backup waits its turn.
    if (!steps.empty() && steps.back().file) {
        steps.back().file = std::move(file);
        if (onDisk)
            steps.back().onDisk = std::move(onDisk);
    } else {
        steps.push_back({std::move(file), {}, std::move(onDisk)});
    }
    if (m_thread.joinable()) {
        m_shared->changed.notify_all();
        return;
    }
    while (!steps.empty())
        m_shared->runOne(lock);
}

void DayFileWriter::backup(const DayKey& stamp) {
    std::unique_lock lock(m_shared->mutex);
    m_shared->steps.push_back({std::nullopt, stamp, std::nullopt});
    if (m_thread.joinable()) {
        m_shared->changed.notify_all();
        return;
    }
    while (!m_shared->steps.empty())
        m_shared->runOne(lock);
}

bool DayFileWriter::idle() const {
    const std::lock_guard guard(m_shared->mutex);
    return !m_shared->busy() && m_shared->outcomes.isEmpty();
}

QList<WriteOutcome> DayFileWriter::takeOutcomes() {
    const std::lock_guard guard(m_shared->mutex);
    return std::exchange(m_shared->outcomes, {});
}

bool DayFileWriter::waitUntilDone(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_until(lock, deadline, [this] { return !m_shared->busy(); });
}

} // namespace wendle
