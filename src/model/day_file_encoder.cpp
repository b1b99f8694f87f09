#include "model/day_file_codec.h"
#include "model/day_file_writing.h"

namespace wendle {
namespace {

bool unchanged(const ArchiveDay& cached, const ArchiveDay& day) {
    return cached.items.constData() == day.items.constData() &&
           cached.items.size() == day.items.size() && cached.date == day.date;
}

} // namespace

QByteArray DayFileEncoder::encode(const DayFile& file) {
    const Archive archive = file.archive.value_or(Archive());
    QHash<DayKey, CachedDay> next;
    next.reserve(archive.size());
    QList<QByteArray> days;
    days.reserve(archive.size());
    qsizetype daysSize = 0;
    for (const ArchiveDay& day : archive) {
        const auto cached = m_cache.constFind(day.date);
        QByteArray json;
        if (cached != m_cache.cend() && unchanged(cached->day, day)) {
            json = cached->json;
        } else {
            JsonWriter writer;
            writeArchiveDay(writer, day);
            json = writer.take();
            json.squeeze();
        }
        next.insert(day.date, CachedDay{day, json});
        daysSize += json.size() + 1;
        days.append(std::move(json));
    }
    m_cache = std::move(next);

    JsonWriter writer;
    writeDayFileHead(writer, file);
    writer.reserve(daysSize);
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (i > 0)
            writer.raw(',');
        writer.raw(days[i]);
    }
    writeDayFileTail(writer, file);
    return writer.take();
}

} // namespace wendle
