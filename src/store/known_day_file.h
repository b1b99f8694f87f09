#pragma once

#include "store/day_lists.h"
#include "platform/disk_io.h"

#include <QByteArray>

#include <optional>

namespace wendle {

// The day file as the store last knew it on disk: the version it wrote, the one it loaded, or
// one another program wrote and the store took in. The file has changed when it no longer
// matches; a merge takes date and lists as the common base of both versions.
struct KnownDayFile {
    QByteArray bytes;               // as last seen; empty when there was no file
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
