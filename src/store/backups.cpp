#include "store/backups.h"

#include "platform/disk_io.h"

#include <algorithm>

namespace wendle {

namespace {
const QString backupPrefix = QStringLiteral("today-");
constexpr qsizetype backupsKept = 7;
} // namespace

void pruneOldest(DiskIo& disk, const QString& folder, const QString& prefix, qsizetype kept) {
    auto names = disk.listDirectory(folder);
    if (!names)
        return;
    QStringList matching;
    for (const QString& name : std::as_const(*names)) {
        if (name.startsWith(prefix))
            matching.append(name);
    }
    std::sort(matching.begin(), matching.end());
    for (qsizetype i = 0; i + kept < matching.size(); ++i)
        disk.removeFile(folder + u'/' + matching[i]);
}

void backupIfNeeded(DiskIo& disk, const QString& dayFile, const QString& backupsFolder,
                    const DayKey& stamp) {
    disk.makeDirectory(backupsFolder);
    const QString target = backupsFolder + u'/' + backupPrefix + stamp + u".json";
    if (disk.exists(target) || !disk.exists(dayFile))
        return;
    if (const auto bytes = disk.readFile(dayFile))
        disk.writeFileAtomically(target, *bytes);
    pruneOldest(disk, backupsFolder, backupPrefix, backupsKept);
}

} // namespace wendle
