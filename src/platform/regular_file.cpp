#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendle {

namespace {

FileRead outcome(FileRead::Status status, int error = 0) {
    return {status, {}, error};
}

FileRead afterError(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return outcome(FileRead::Status::missing);
    if (error == ELOOP)
        return outcome(FileRead::Status::refused);
    return outcome(FileRead::Status::failed, error);
}

// Reads to the end, or one byte past the cap; sizes from fstat are only a first guess (files
// in /proc say 0, and a file may grow while it is read).
FileRead readAll(int fd, qint64 expected, qint64 cap) {
    QByteArray data;
    data.resize(qsizetype(std::min(expected, cap) + 1));
    qint64 used = 0;
    while (true) {
        if (used == data.size()) {
            if (used > cap)
                return outcome(FileRead::Status::refused);
            data.resize(qsizetype(std::min(qint64(data.size()) * 2, cap + 1)));
        }
        const ssize_t got = ::read(fd, data.data() + used, size_t(data.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return outcome(FileRead::Status::failed, errno);
        if (got == 0)
            break;
        used += got;
    }
    if (used > cap)
        return outcome(FileRead::Status::refused);
    data.truncate(qsizetype(used));
    return {FileRead::Status::read, data, 0};
}

} // namespace

FileRead readRegularFile(const QString& path, Links links, qint64 cap) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat before {};
    const int looked = links == Links::follow ? ::stat(name.constData(), &before)
                                              : ::lstat(name.constData(), &before);
    if (looked != 0)
        return afterError(errno);
    if (!S_ISREG(before.st_mode) || before.st_size > cap)
        return outcome(FileRead::Status::refused);

    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (links == Links::refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(name.constData(), flags);
    if (fd < 0)
        return afterError(errno);
    struct stat opened {};
    FileRead result;
    if (::fstat(fd, &opened) != 0)
        result = outcome(FileRead::Status::failed, errno);
    else if (!S_ISREG(opened.st_mode) || opened.st_size > cap)
        result = outcome(FileRead::Status::refused); // replaced since it was looked at
    else
        result = readAll(fd, opened.st_size, cap);
    ::close(fd);
    return result;
}

} // namespace wendle
