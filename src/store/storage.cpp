#include "language/i18n.h"
#include "platform/disk_io.h"
#include "store/backups.h"
#include "store/data_folder.h"
#include "store/store.h"

#include <QDir>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
const QString dayFileName = QStringLiteral("today.json");
const QString backupsFolderName = QStringLiteral("Backups");
constexpr qsizetype copiesKept = 7;
} // namespace

QString Store::dataFolder() const {
    return dataFolderIn(m_services.dataRoot);
}

namespace {

void say(const QString& text) {
    qWarning("%s", qPrintable(text));
}

// Folders that others may write to let them replace the day file and its backups. One that
// belongs to someone else is theirs to set; the user hears of it, since it is not private.
void makePrivate(DiskIo& disk, const QString& folder) {
    const DiskIo::Privacy privacy = disk.makeFolderPrivate(folder);
    const int error = errno;
    if (privacy == DiskIo::Privacy::madePrivate)
        say(I18n::t(QStringLiteral("%1 was open to other users; Wendle made it private (mode "
                                   "0700)."))
                .arg(folder));
    else if (privacy == DiskIo::Privacy::foreign)
        say(I18n::t(QStringLiteral("%1 belongs to another user; Wendle leaves its permissions "
                                   "as they are."))
                .arg(folder));
    else if (privacy == DiskIo::Privacy::failed)
        say(I18n::t(QStringLiteral("%1 could not be made private (%2)."))
                .arg(folder, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

void Store::resolveDataFolder() {
    takeUpFormerDataFolder(*m_disk, m_services.dataRoot);
    const QString folder = dataFolder();
    m_disk->makeDirectory(folder);
    makePrivate(*m_disk, folder);
    makePrivate(*m_disk, folder + u'/' + backupsFolderName);
    m_fileURL = folder + u'/' + dayFileName;
    removeStaleTemporaryFiles();
}

namespace {
void removeFilesStartingWith(DiskIo& disk, const QString& folder, const QString& prefix) {
    const auto names = disk.listDirectory(folder);
    if (!names)
        return;
    for (const QString& name : *names) {
        if (name.startsWith(prefix))
            disk.removeFile(folder + u'/' + name);
    }
}
} // namespace

// A save killed half-way leaves its temporary file behind; the day file itself is intact. A
// backup or a kept copy killed half-way does the same in the backups folder, where nothing else
// would ever remove it.
void Store::removeStaleTemporaryFiles() {
    removeFilesStartingWith(*m_disk, dataFolder(), DiskIo::temporaryPrefix(dayFileName));
    removeFilesStartingWith(*m_disk, dataFolder() + u'/' + backupsFolderName, u".today"_s);
    // Saves through a link write beside the file it leads to.
    if (const auto linked = m_disk->linkedFile(m_fileURL)) {
        const QFileInfo file(*linked);
        removeFilesStartingWith(*m_disk, file.path(), DiskIo::temporaryPrefix(file.fileName()));
    }
}

void Store::load() {
    m_storedDate = todayKey();
    // The stamp before the bytes: a file replaced in between is looked at again, not missed.
    m_onDisk.stamp = m_disk->stamp(m_fileURL);
    const std::optional<QByteArray> bytes = m_disk->readFile(m_fileURL);
    m_onDisk.digest = FileDigest::of(bytes.value_or(QByteArray()));
    if (bytes && m_services.archiveInBackground && loadDeferringArchive(*bytes))
        return;
    std::optional<DayFile> file;
    if (bytes)
        file = decodeDayFile(*bytes);
    if (!file) {
        m_items = starterTasks();
        m_unreadableOnDisk = bytes.has_value() || m_disk->exists(m_fileURL);
        return;
    }
    m_storedDate = file->date;
    m_items = file->items;
    m_archive = file->archive.value_or(Archive{});
    m_tomorrow = file->tomorrow.value_or(TodoList{});
    m_scheduled = file->scheduled.value_or(ScheduledList{});
    m_onDisk.worthKeeping = true;
}

void Store::save() {
    if (m_loading || m_holdSaves)
        return;
    if (!haveArchive())
        return; // the change it would write was not made
    takeWriteOutcomes();
    // Another program's version is taken in before this write could replace it unseen. The
    // change being saved is the newer one: it is being made now. While a write of the store's
    // own is under way the writer looks, just before it writes.
    std::optional<std::optional<FileStamp>> looked;
    if (m_writer->idle()) {
        if (takeInChangedDayFile(MergeSide::ours) == DiskCheck::handled)
            return;
        looked = m_onDisk.stamp;
    }
    DayFile file = dayFileOf(m_storedDate, snapshot());
    // A day file that does not decode is moved aside under its own name before anything
    // replaces it, so the user's data is never overwritten unseen and backup pruning never
    // touches it.
    const QString unreadableStamp =
        m_unreadableOnDisk ? now().toString(u"yyyy-MM-ddTHH-mm-ss-zzz") : QString();
    m_writer->write(std::move(file), unreadableStamp, looked);
    takeWriteOutcomes();
}

// The outcomes come in the order of the writes; the last one is what the file holds now.
void Store::takeWriteOutcomes() {
    const QList<WriteOutcome> outcomes = m_writer->takeOutcomes();
    const WriteOutcome* last = nullptr;
    for (const WriteOutcome& outcome : outcomes) {
        if (outcome.movedAside)
            m_unreadableOnDisk = false;
        if (outcome.written)
            m_onDisk = {outcome.digest, outcome.stamp, outcome.date, outcome.lists, true};
        if (outcome.foreign)
            m_foreignFound = true;
        else
            last = &outcome;
    }
    if (last)
        noteSaveOutcome(!last->written, last->error);
    if (m_foreignFound && m_writer->idle()) {
        m_foreignFound = false;
        // The write it stopped is still to be made, after the other version is in.
        if (takeInChangedDayFile(MergeSide::ours) != DiskCheck::handled)
            save();
    }
    if (m_diskCheckDue && m_writer->idle()) {
        m_diskCheckDue = false;
        if (takeInChangedDayFile(MergeSide::theirs) == DiskCheck::needsWrite)
            save();
    }
}

bool Store::flush(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        if (!m_writer->waitUntilDone(deadline))
            return false;
        takeWriteOutcomes();
    } while (!m_writer->idle());
    return true;
}

void Store::noteSaveOutcome(bool failed, int error) {
    if (failed == m_lastSaveFailed && error == m_lastSaveError)
        return;
    m_lastSaveFailed = failed;
    m_lastSaveError = error;
    Q_EMIT saveFailureChanged();
}

Store::SaveBatch::SaveBatch(Store& store)
    : m_store(store)
    , m_outer(!store.m_holdSaves) {
    store.m_holdSaves = true;
}

Store::SaveBatch::~SaveBatch() {
    if (!m_outer)
        return;
    m_store.m_holdSaves = false;
    m_store.save();
}

bool Store::retryFailedSave(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
    };
    if (!flush(left()))
        return false;
    if (!m_lastSaveFailed)
        return true;
    save();
    return flush(left()) && !m_lastSaveFailed;
}

// On the writer's turn, after the writes asked for before it: the copy is of the file as the
// store left it at this point.
void Store::backupIfNeeded(const DayKey& stamp) {
    m_writer->backup(stamp);
}

// A version of the day file that a reload is about to drop, kept in the backups folder under a
// prefix of its own with the moment, so the daily backups' pruning never counts it. The newest
// seven of each prefix stay. A copy that cannot be written does not stop the reload: the other
// program has already replaced the file, and holding back only leaves the two apart.
void Store::keepCopy(const QString& prefix, const QByteArray& bytes) {
    const QString folder = dataFolder() + u'/' + backupsFolderName;
    m_disk->makeDirectory(folder);
    const QString name = prefix + now().toString(u"yyyy-MM-ddTHH-mm-ss-zzz");
    QString target = folder + u'/' + name + u".json";
    for (int n = 2; m_disk->exists(target); ++n)
        target = folder + u'/' + name + u'-' + QString::number(n) + u".json";
    m_disk->writeFileAtomically(target, bytes);
    pruneOldest(*m_disk, folder, prefix, copiesKept);
}

} // namespace wendle
