#pragma once

#include "platform/disk_io.h"
#include "store/day_lists.h"

#include <QByteArrayView>
#include <QHashFunctions>

#include <optional>

namespace wendle {

// The day file as the store last knew it on disk: the version it wrote, the one it loaded, or
// one another program wrote and the store took in. The file has changed when it no longer
// matches; a merge takes date and lists as the common base of both versions.
// What tells the store's own bytes from another program's without keeping a copy of them,
// which would cost as much memory as the file.
struct FileDigest {
    qsizetype size = 0;
    size_t hash = 0;

    static FileDigest of(QByteArrayView bytes) { return {bytes.size(), qHash(bytes, 0)}; }
    friend bool operator==(const FileDigest&, const FileDigest&) = default;
};

struct KnownDayFile {
    FileDigest digest;              // of the bytes as last seen; of nothing when there was no file
    std::optional<FileStamp> stamp; // of that file; nothing when there was none
    // What the store held when it last was in step with the file (after the load: what it
    // loaded, or the starter tasks), the common base of a merge.
    DayKey date;
    DayLists lists;
    // No copy of the bytes exists elsewhere: Wendle wrote them or loaded them. Another program's
    // version is that program's to keep.
    bool worthKeeping = false;
};

} // namespace wendle
