#pragma once

#include "model/day_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>

namespace wendle {

// The JSON form of the records and the day file. Decoding is all or nothing: any error anywhere
// (malformed JSON, a missing required key, a wrong type, a bad identifier, an unknown schedule)
// fails the whole document. Encoding is compact and writes every field, never a former key.

std::optional<DayFile> decodeDayFile(QByteArrayView json);
QByteArray encodeDayFile(const DayFile& file);

std::optional<TodoItem> decodeTodoItem(QByteArrayView json);
std::optional<ArchivedItem> decodeArchivedItem(QByteArrayView json);
std::optional<ArchiveDay> decodeArchiveDay(QByteArrayView json);
std::optional<ScheduledItem> decodeScheduledItem(QByteArrayView json);

QByteArray encodeTodoItem(const TodoItem& item);
QByteArray encodeArchivedItem(const ArchivedItem& item);
QByteArray encodeArchiveDay(const ArchiveDay& day);
QByteArray encodeScheduledItem(const ScheduledItem& item);

// Canonical upper-case 36-character form; parsing accepts either case and nothing else.
QByteArray taskIdText(const TaskId& id);
std::optional<TaskId> taskIdFromText(QByteArrayView text);

// Produces the same bytes as encodeDayFile, but keeps the encoded form of every archive day
// whose entry list has not changed since the previous call, so that saving after a change to
// today's list does not re-encode years of archive.
class DayFileEncoder {
public:
    QByteArray encode(const DayFile& file);

private:
    struct CachedDay {
        ArchiveDay day; // holds a reference, so an unchanged list keeps its data pointer
        QByteArray json;
    };
    QHash<DayKey, CachedDay> m_cache;
};

} // namespace wendle
