#include "store/data_folder.h"

#include "platform/disk_io.h"

namespace wendle {

QString dataFolderIn(const QString& dataRoot) {
    return dataRoot + QStringLiteral("/Wendle");
}

void takeUpFormerDataFolder(DiskIo& disk, const QString& dataRoot) {
    const QString folder = dataFolderIn(dataRoot);
    const QString former = dataRoot + QStringLiteral("/Plume");
    if (!disk.exists(folder) && disk.exists(former))
        disk.rename(former, folder);
}

} // namespace wendle
