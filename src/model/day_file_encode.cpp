#include "model/day_file_codec.h"
#include "model/json_writer.h"

#include <algorithm>

namespace wendle {
namespace {

template <typename T, typename WriteElement>
void writeList(JsonWriter& writer, const QList<T>& list, WriteElement writeElement) {
    writer.raw('[');
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            writer.raw(',');
        writeElement(writer, list[i]);
    }
    writer.raw(']');
}

void writeNotes(JsonWriter& writer, const QStringList& notes) {
    writeList(writer, notes, [](JsonWriter& w, const QString& note) { w.string(note); });
}

template <typename T, typename Write> QByteArray encodeOne(const T& value, Write write) {
    JsonWriter writer;
    write(writer, value);
    return writer.take();
}

void writeTodoItem(JsonWriter& writer, const TodoItem& item) {
    writer.raw("{\"id\":");
    writer.taskId(item.id);
    writer.raw(",\"text\":");
    writer.string(item.text);
    writer.raw(",\"done\":");
    writer.boolean(item.done);
    writer.raw(",\"repeats\":");
    writer.boolean(item.repeats);
    writer.raw(",\"pinnedTop\":");
    writer.boolean(item.pinnedTop);
    writer.raw(item.schedule == Schedule::weekdays ? QByteArrayView(",\"schedule\":\"weekdays\"")
                                                   : QByteArrayView(",\"schedule\":\"everyDay\""));
    writer.raw(",\"highlighted\":");
    writer.boolean(item.highlighted);
    writer.raw(",\"notes\":");
    writeNotes(writer, item.notes);
    writer.raw(",\"clearedToday\":");
    writer.boolean(item.clearedToday);
    writer.raw('}');
}

void writeArchivedItem(JsonWriter& writer, const ArchivedItem& item) {
    writer.raw("{\"id\":");
    writer.taskId(item.id);
    writer.raw(",\"text\":");
    writer.string(item.text);
    writer.raw(",\"completed\":");
    writer.boolean(item.completed);
    writer.raw(",\"notes\":");
    writeNotes(writer, item.notes);
    writer.raw('}');
}

void writeArchiveDay(JsonWriter& writer, const ArchiveDay& day) {
    writer.raw("{\"date\":");
    writer.string(day.date);
    writer.raw(",\"items\":");
    writeList(writer, day.items, writeArchivedItem);
    writer.raw('}');
}

void writeScheduledItem(JsonWriter& writer, const ScheduledItem& item) {
    writer.raw("{\"id\":");
    writer.taskId(item.id);
    writer.raw(",\"date\":");
    writer.string(item.date);
    writer.raw(",\"item\":");
    writeTodoItem(writer, item.item);
    writer.raw('}');
}

// Everything before the archive days, up to and including the opening bracket of "archive":
// the plain and the caching encoder write the days in between.
void writeDayFileHead(JsonWriter& writer, const DayFile& file) {
    writer.raw("{\"version\":");
    writer.integer(file.version.value_or(1));
    writer.raw(",\"date\":");
    writer.string(file.date);
    writer.raw(",\"items\":");
    writeList(writer, file.items, writeTodoItem);
    writer.raw(",\"archive\":[");
}

// Everything after the archive days, from the closing bracket of "archive".
void writeDayFileTail(JsonWriter& writer, const DayFile& file) {
    writer.raw("],\"tomorrow\":");
    writeList(writer, file.tomorrow.value_or(TodoList()), writeTodoItem);
    writer.raw(",\"scheduled\":");
    writeList(writer, file.scheduled.value_or(ScheduledList()), writeScheduledItem);
    writer.raw('}');
}

// How far ahead in the previous archive a day is looked for; farther moves are encoded afresh.
constexpr size_t lookAhead = 8;

bool unchanged(const ArchiveDay& cached, const ArchiveDay& day) {
    return cached.items.constData() == day.items.constData() &&
           cached.items.size() == day.items.size() && cached.date == day.date;
}

} // namespace

QByteArray encodeDayFile(const DayFile& file) {
    JsonWriter writer;
    writeDayFileHead(writer, file);
    if (file.archive) {
        for (qsizetype i = 0; i < file.archive->size(); ++i) {
            if (i > 0)
                writer.raw(',');
            writeArchiveDay(writer, file.archive->at(i));
        }
    }
    writeDayFileTail(writer, file);
    return writer.take();
}

QByteArray encodeTodoItem(const TodoItem& item) {
    return encodeOne(item, writeTodoItem);
}

QByteArray encodeArchivedItem(const ArchivedItem& item) {
    return encodeOne(item, writeArchivedItem);
}

QByteArray encodeArchiveDay(const ArchiveDay& day) {
    return encodeOne(day, writeArchiveDay);
}

QByteArray encodeScheduledItem(const ScheduledItem& item) {
    return encodeOne(item, writeScheduledItem);
}

QByteArray DayFileEncoder::encode(const DayFile& file) {
    const Archive archive = file.archive.value_or(Archive());
    std::vector<CachedDay> days;
    days.reserve(size_t(archive.size()));
    std::vector<QByteArrayView> pieces; // each day's bytes, in the previous output or in fresh
    pieces.reserve(size_t(archive.size()));
    std::vector<QByteArray> fresh;
    qsizetype daysSize = 0;
    size_t next = 0; // where the previous archive is expected to go on
    for (const ArchiveDay& day : archive) {
        CachedDay* reused = nullptr;
        const size_t end = std::min(m_days.size(), next + lookAhead);
        for (size_t k = next; k < end; ++k) {
            if (m_days[k].day.date != day.date)
                continue;
            // Entries before next, the one taken here among them, are never looked at again.
            if (unchanged(m_days[k].day, day))
                reused = &m_days[k];
            next = k + 1;
            break;
        }
        if (reused) {
            pieces.emplace_back(m_previous.constData() + reused->offset, reused->size);
            days.push_back({std::move(reused->day), 0, reused->size});
        } else {
            JsonWriter writer;
            writeArchiveDay(writer, day);
            fresh.push_back(writer.take());
            pieces.emplace_back(fresh.back());
            days.push_back({day, 0, pieces.back().size()});
        }
        daysSize += pieces.back().size() + 1;
    }

    JsonWriter head;
    writeDayFileHead(head, file);
    JsonWriter tail;
    writeDayFileTail(tail, file);
    const QByteArray headJson = head.take();
    const QByteArray tailJson = tail.take();

    JsonWriter writer;
    writer.reserve(headJson.size() + daysSize + tailJson.size());
    writer.raw(headJson);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.raw(',');
        days[i].offset = writer.size();
        writer.raw(pieces[i]);
    }
    writer.raw(tailJson);
    m_days = std::move(days);
    m_previous = writer.take();
    return m_previous;
}

} // namespace wendle
