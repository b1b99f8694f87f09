#pragma once

#include <QByteArray>
#include <QString>

namespace wendle {

// Reads a file Wendle keeps without trusting what stands at its path. Only a regular file is
// ever opened, so a device, a FIFO or a socket can neither block the start nor stream for ever,
// and only up to a size that no real file of Wendle's comes near (ten years of archive are
// 4 MB).
struct FileRead {
    enum class Status {
        read,
        missing, // nothing there, or a link that leads nowhere
        refused, // there, but not a regular file, too big, or a link loop
        failed,  // a regular file that could not be read; error says why
    };
    Status status = Status::missing;
    QByteArray bytes;
    int error = 0;
};

enum class Links {
    follow,
    refuse, // a link at the path itself is refused: the file must be Wendle's own
};

inline constexpr qint64 fileReadCap = qint64(1) << 30;

FileRead readRegularFile(const QString& path, Links links, qint64 cap = fileReadCap);

} // namespace wendle
