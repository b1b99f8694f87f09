#include "platform/disk_io.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendle {

namespace {

// As many links in a row as the kernel itself follows.
constexpr int maxLinkHops = 40;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Where a chain of links at path ends: the first name that is no link (or is missing); path
// itself when it is no link; nothing when the chain loops.
std::optional<QString> endOfLinks(const QString& path) {
    QString current = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(encoded(current).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t size = ::readlink(encoded(current).constData(), target, sizeof target);
        if (size <= 0 || size == ssize_t(sizeof target))
            return std::nullopt;
        const QString next = QFile::decodeName(QByteArray(target, size));
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).path() + u'/' + next;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<QByteArray> DiskIo::readFile(const QString& path) {
    FileRead read = readRegularFile(path, Links::follow);
    if (read.status != FileRead::Status::read)
        return std::nullopt;
    return std::move(read.bytes);
}

bool DiskIo::exists(const QString& path) {
    struct stat status {};
    if (::stat(encoded(path).constData(), &status) == 0)
        return true;
    return errno == ELOOP && ::lstat(encoded(path).constData(), &status) == 0;
}

std::optional<QString> DiskIo::linkedFile(const QString& path) {
    const std::optional<QString> end = endOfLinks(path);
    struct stat status {};
    if (!end || *end == path || ::lstat(encoded(*end).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return end;
}

QString DiskIo::temporaryPrefix(const QString& fileName) {
    return u'.' + fileName + QStringLiteral(".tmp-");
}

bool DiskIo::writeFileAtomically(const QString& path, const QByteArray& data) {
    const std::optional<QString> target = endOfLinks(path);
    if (!target)
        return false;
    struct stat existing {};
    const bool replaces = ::lstat(encoded(*target).constData(), &existing) == 0;
    if (replaces && !S_ISREG(existing.st_mode)) {
        errno = EEXIST;
        return false;
    }
    const QFileInfo info(*target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray tmpl = QFile::encodeName(info.absolutePath() + u'/' +
                                        temporaryPrefix(info.fileName()) + u"XXXXXX");
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC); // mode 0600
    if (fd < 0)
        return false;
    // The first failure is the reason; the clean-up after it must not replace it. The file
    // behind a link may be shared on purpose, with a sync tool for one: it keeps its mode.
    int error = 0;
    if ((*target != path && replaces && ::fchmod(fd, existing.st_mode & 0777) != 0) ||
        !writeAll(fd, data.constData(), data.size()) || ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tmpl.constData(), encoded(*target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tmpl.constData());
        errno = error;
        return false;
    }
    syncFolder(folder); // the rename is done; a failed folder sync only weakens power-loss safety
    return true;
}

bool DiskIo::makeDirectory(const QString& path) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !QFileInfo(parent).isDir() && !makeDirectory(parent))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) == 0)
        return true;
    return errno == EEXIST && QFileInfo(clean).isDir();
}

DiskIo::Privacy DiskIo::makeFolderPrivate(const QString& path) {
    struct stat status {};
    if (::stat(encoded(path).constData(), &status) != 0)
        return errno == ENOENT ? Privacy::missing : Privacy::failed;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return Privacy::failed;
    }
    if (status.st_uid != ::geteuid())
        return Privacy::foreign;
    if ((status.st_mode & 07777) == 0700)
        return Privacy::alreadyPrivate;
    return ::chmod(encoded(path).constData(), 0700) == 0 ? Privacy::madePrivate : Privacy::failed;
}

bool DiskIo::rename(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool DiskIo::removeFile(const QString& path) {
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

std::optional<QStringList> DiskIo::listDirectory(const QString& path) {
    QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::NoSort);
}

std::optional<FileStamp> DiskIo::stamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

} // namespace wendle
