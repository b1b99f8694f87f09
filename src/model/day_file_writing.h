#pragma once

#include "model/day_file.h"
#include "model/json_writer.h"

namespace wendle {

// The pieces of the encoded forms, shared by the plain and the caching day file encoder.
void writeTodoItem(JsonWriter& writer, const TodoItem& item);
void writeArchivedItem(JsonWriter& writer, const ArchivedItem& item);
void writeArchiveDay(JsonWriter& writer, const ArchiveDay& day);
void writeScheduledItem(JsonWriter& writer, const ScheduledItem& item);

// Everything before the archive days, up to and including the opening bracket of "archive".
void writeDayFileHead(JsonWriter& writer, const DayFile& file);
// Everything after the archive days, from the closing bracket of "archive".
void writeDayFileTail(JsonWriter& writer, const DayFile& file);

} // namespace wendle
