#include "model/day_file_codec.h"
#include "model/day_file_writing.h"

#include <algorithm>

namespace wendle {
namespace {

// How far ahead in the previous archive a day is looked for; farther moves are encoded afresh.
constexpr size_t lookAhead = 8;

bool unchanged(const ArchiveDay& cached, const ArchiveDay& day) {
    return cached.items.constData() == day.items.constData() &&
           cached.items.size() == day.items.size() && cached.date == day.date;
}

QByteArray encodedDay(const ArchiveDay& day) {
    JsonWriter writer;
    writeArchiveDay(writer, day);
    QByteArray json = writer.take();
    json.squeeze();
    return json;
}

} // namespace

QByteArray DayFileEncoder::encode(const DayFile& file) {
    const Archive archive = file.archive.value_or(Archive());
    std::vector<CachedDay> days;
    days.reserve(size_t(archive.size()));
    qsizetype daysSize = 0;
    size_t next = 0; // where the previous archive is expected to go on
    for (const ArchiveDay& day : archive) {
        CachedDay* reused = nullptr;
        const size_t end = std::min(m_days.size(), next + lookAhead);
        for (size_t k = next; k < end; ++k) {
            if (m_days[k].day.date != day.date)
                continue;
            // A moved-out entry has no bytes left, and is never reused twice.
            if (unchanged(m_days[k].day, day) && !m_days[k].json.isEmpty())
                reused = &m_days[k];
            next = k + 1;
            break;
        }
        if (reused)
            days.push_back(std::move(*reused));
        else
            days.push_back({day, encodedDay(day)});
        daysSize += days.back().json.size() + 1;
    }
    m_days = std::move(days);

    JsonWriter writer;
    writeDayFileHead(writer, file);
    writer.reserve(daysSize);
    for (size_t i = 0; i < m_days.size(); ++i) {
        if (i > 0)
            writer.raw(',');
        writer.raw(m_days[i].json);
    }
    writeDayFileTail(writer, file);
    return writer.take();
}

} // namespace wendle
