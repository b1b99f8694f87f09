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
// store decides what a failure means. Tests subclass it to inject faults (a full disk, a
// read-only folder).
class DiskIo {
public:
    virtual ~DiskIo() = default;

    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<QByteArray> readFile(const QString& path);
    virtual bool exists(const QString& path);

    // Writes to a temporary file in the same folder, flushes it to the disk, renames it over
    // the target and flushes the folder, so the target is always either the old or the new
    // file. The new file is private to the user (mode 0600).
    virtual bool writeFileAtomically(const QString& path, const QByteArray& data);

    // Creates the folder and any missing parents, private to the user (mode 0700).
    // An existing folder is no error.
    virtual bool makeDirectory(const QString& path);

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
