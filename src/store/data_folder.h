#pragma once

#include <QString>

namespace wendle {

class DiskIo;

// The data folder in the per-user data directory: its "Wendle".
QString dataFolderIn(const QString& dataRoot);

// The folder of the former name becomes the data folder while there is none yet. It runs before
// anything reads the data folder; later calls find it there and do nothing.
void takeUpFormerDataFolder(DiskIo& disk, const QString& dataRoot);

} // namespace wendle
