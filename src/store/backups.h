#pragma once

#include "model/todo_item.h"

#include <QString>

namespace wendle {

class DiskIo;

// Keeps the newest `kept` files of the folder whose names start with prefix; the names sort in
// time order. Deletion failures are ignored: the next run tries again.
void pruneOldest(DiskIo& disk, const QString& folder, const QString& prefix, qsizetype kept);

// The day's copy of the day file in the backups folder, unless that day has one already; then
// the seven newest daily copies are kept. Every failure is ignored.
void backupIfNeeded(DiskIo& disk, const QString& dayFile, const QString& backupsFolder,
                    const DayKey& stamp);

} // namespace wendle
