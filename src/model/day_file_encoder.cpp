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

} // namespace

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
