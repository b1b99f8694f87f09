#include "model/day_file_codec.h"
#include "model/day_file_writing.h"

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

} // namespace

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

void writeDayFileHead(JsonWriter& writer, const DayFile& file) {
    writer.raw("{\"version\":");
    writer.integer(file.version.value_or(1));
    writer.raw(",\"date\":");
    writer.string(file.date);
    writer.raw(",\"items\":");
    writeList(writer, file.items, writeTodoItem);
    writer.raw(",\"archive\":[");
}

void writeDayFileTail(JsonWriter& writer, const DayFile& file) {
    writer.raw("],\"tomorrow\":");
    writeList(writer, file.tomorrow.value_or(TodoList()), writeTodoItem);
    writer.raw(",\"scheduled\":");
    writeList(writer, file.scheduled.value_or(ScheduledList()), writeScheduledItem);
    writer.raw('}');
}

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

} // namespace wendle
