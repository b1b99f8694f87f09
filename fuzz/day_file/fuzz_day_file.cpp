// Decodes arbitrary bytes as a day file and as single records. Whatever decodes must encode to
// bytes that decode to the same records and encode to the same bytes again, the caching encoder
// must agree with the plain one, and QJsonDocument must accept what the codec accepts.
#include "fuzz_require.h"
#include "model/day_file_codec.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace wendle;
using wendle::fuzz::require;

namespace {

// The file as it reads back after encoding: a version and all three lists.
DayFile written(DayFile file) {
    file.version = file.version.value_or(1);
    file.archive = file.archive.value_or(Archive());
    file.tomorrow = file.tomorrow.value_or(TodoList());
    file.scheduled = file.scheduled.value_or(ScheduledList());
    return file;
}

template <typename T, typename Decode, typename Encode>
void checkRecord(QByteArrayView json, Decode decode, Encode encode) {
    const std::optional<T> record = decode(json);
    if (!record)
        return;
    const QByteArray encoded = encode(*record);
    const std::optional<T> again = decode(encoded);
    require(again && *again == *record, "record round trip");
    require(encode(*again) == encoded, "record bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView json(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRecord<TodoItem>(json, decodeTodoItem, encodeTodoItem);
    checkRecord<ArchivedItem>(json, decodeArchivedItem, encodeArchivedItem);
    checkRecord<ArchiveDay>(json, decodeArchiveDay, encodeArchiveDay);
    checkRecord<ScheduledItem>(json, decodeScheduledItem, encodeScheduledItem);

    const std::optional<DayFile> file = decodeDayFile(json);
    if (!file)
        return 0;
    QJsonParseError error;
    QJsonDocument::fromJson(json.toByteArray(), &error);
    require(error.error == QJsonParseError::NoError, "QJsonDocument rejects what decoded");

    const QByteArray encoded = encodeDayFile(*file);
    const std::optional<DayFile> again = decodeDayFile(encoded);
    require(again && *again == written(*file), "day file round trip");
    require(encodeDayFile(*again) == encoded, "day file bytes");
    DayFileEncoder encoder;
    require(encoder.encode(*file) == encoded, "caching encoder, first call");
    require(encoder.encode(*again) == encoded, "caching encoder, second call");

    // A change between two calls: the newest day dropped, an entry of the oldest ticked.
    DayFile changed = *again;
    if (!changed.archive->isEmpty())
        changed.archive->removeFirst();
    if (!changed.archive->isEmpty() && !changed.archive->last().items.isEmpty()) {
        ArchivedItem& entry = changed.archive->last().items.first();
        entry.completed = !entry.completed;
    }
    require(encoder.encode(changed) == encodeDayFile(changed), "caching encoder after a change");
    return 0;
}
