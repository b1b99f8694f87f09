#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace wendle {

// What tells one version of a file from another without reading it: a rename puts another inode
// in its place, a write in place changes its size or its times (to the kernel's clock tick).
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file operations of the day store. Every call reports failure instead of throwing; the
// store decides what a failure means. A call that fails leaves errno saying why (an override
// that fails without a reason may leave it alone). Tests subclass it to inject faults (a full
// disk, a read-only folder).
class DiskIo {
public:
    virtual ~DiskIo() = default;

    // The whole file, or nothing when it is missing or cannot be read. Anything but a regular
    // file (a device, a FIFO, a socket, a folder) and a file over the read cap count as
    // unreadable and are never read; a link is followed.
    virtual std::optional<QByteArray> readFile(const QString& path);
    // Whether anything is there. A link that leads nowhere counts as missing; one that loops
    // is there, and unreadable.
    virtual bool exists(const QString& path);

    // Writes to a temporary file in the same folder, flushes it to the disk, renames it over
    // the target and flushes the folder, so the target is always either the old or the new
    // file. The new file is private to the user (mode 0600). A link stays a link: the file it
    // leads to is replaced, in that file's folder and with that file's mode, or created when
    // it is missing. Anything there but a regular file is never replaced.
    virtual bool writeFileAtomically(const QString& path, const QByteArray& data);
    // The regular file that a link at path leads to; nothing when path is no link, or when the
    // link leads to anything else.
    virtual std::optional<QString> linkedFile(const QString& path);

    // Creates the folder and any missing parents, private to the user (mode 0700).
    // An existing folder is no error.
    virtual bool makeDirectory(const QString& path);

    enum class Privacy { missing, alreadyPrivate, madePrivate, foreign, failed };
    // Takes group and other access away from an existing folder of the user's (mode 0700),
    // through a link too; a folder of another user's is left as it is.
    virtual Privacy makeFolderPrivate(const QString& path);

    virtual bool rename(const QString& from, const QString& to);
    virtual bool removeFile(const QString& path);
    // Names only, no dot entries; nothing when the folder cannot be listed.
    virtual std::optional<QStringList> listDirectory(const QString& path);
    // Of the file a path names, through symbolic links; nothing when there is none.
    virtual std::optional<FileStamp> stamp(const QString& path);

    // The prefix of the temporary files writeFileAtomically leaves behind if it is killed.
    static QString temporaryPrefix(const QString& fileName);
};

} // namespace wendle
