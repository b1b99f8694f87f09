#pragma once

#include "model/day_file.h"
#include "model/task_id_text.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace wendle {

// The JSON form of the records and the day file.
//
// Decoding is all or nothing: any error anywhere (malformed JSON or UTF-8, a missing required
// key, a wrong type, a bad identifier, an unknown schedule) fails the whole document. Keys are
// found in any order and unknown ones are ignored. A null value counts as absent for an
// optional key and is an error for a required one. When a key occurs twice the last value wins,
// but every value must be of the right type. The former keys are read only where their current
// key is absent: "pinned" (a boolean, giving repeats) and "note" (a non-empty text gives one
// note; any other value, no notes). "version" is an optional integral number; "archive",
// "tomorrow" and "scheduled" decode to nullopt when absent.
//
// Encoding is compact UTF-8 and writes every field under its current key, never a former one:
// "version" as held, or 1 when the file holds none, and the three optional lists as arrays,
// empty when absent.

std::optional<DayFile> decodeDayFile(QByteArrayView json);
QByteArray encodeDayFile(const DayFile& file);

// Where an "archive" value lies in a day file's bytes; an empty span is null.
struct ArchiveSpan {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// A day file decoded but for its archive, which is years of entries: the rest is ready at once,
// and the archive is decoded from its spans later, on another thread if need be. The archive
// values are passed over unchecked (decodeDayFileDeferringArchive gives file.archive unset), so
// the document decodes, all or nothing, only once decodeDeferredArchive has also succeeded.
struct DeferredDayFile {
    DayFile file;
    std::vector<ArchiveSpan> archive; // every "archive" value in the document, in order
};

std::optional<DeferredDayFile> decodeDayFileDeferringArchive(QByteArrayView json);
// The archive the day file holds (the last of its values; none, or null, is an empty archive);
// nullopt when any of its values fails to decode.
std::optional<Archive> decodeDeferredArchive(QByteArrayView json,
                                             const std::vector<ArchiveSpan>& spans);
// The archive's first day alone, for what must be shown before the rest is in; nullopt when the
// archive is empty or that day does not decode.
std::optional<ArchiveDay> decodeNewestArchiveDay(QByteArrayView json,
                                                 const std::vector<ArchiveSpan>& spans);

std::optional<TodoItem> decodeTodoItem(QByteArrayView json);
std::optional<ArchivedItem> decodeArchivedItem(QByteArrayView json);
std::optional<ArchiveDay> decodeArchiveDay(QByteArrayView json);
std::optional<ScheduledItem> decodeScheduledItem(QByteArrayView json);

QByteArray encodeTodoItem(const TodoItem& item);
QByteArray encodeArchivedItem(const ArchivedItem& item);
QByteArray encodeArchiveDay(const ArchiveDay& day);
QByteArray encodeScheduledItem(const ScheduledItem& item);

// Produces the same bytes as encodeDayFile, but reuses the encoded form of every archive day
// whose entry list is unchanged since the previous call, so that a save after a change to
// today's list does not re-encode years of archive. It keeps the previous output (shared with
// the caller's copy, so about the file's size) and a small entry per archive day.
class DayFileEncoder {
public:
    QByteArray encode(const DayFile& file);

private:
    // The cached copy shares the day's entry list. Any change to the live list detaches it from
    // the copy, so an unchanged day is one whose list still has the cached data pointer. Its
    // bytes are a slice of the previous output.
    struct CachedDay {
        ArchiveDay day;
        qsizetype offset;
        qsizetype size;
    };
    // In the order of the previous archive; days are mostly added at the front and changed in
    // place, so the next archive is matched against it in step.
    std::vector<CachedDay> m_days;
    QByteArray m_previous;
};

} // namespace wendle
