#include "model/day_file_codec.h"
#include "model/json_reader.h"

#include <array>
#include <cstring>
#include <vector>

namespace wendle {
namespace {

using Step = JsonReader::Step;

template <size_t N> bool keyIs(QByteArrayView key, const char (&name)[N]) {
    return key.size() == qsizetype(N - 1) && std::memcmp(key.data(), name, N - 1) == 0;
}

// The keys in the order the encoder writes them.
constexpr std::array<QByteArrayView, 6> dayFileKeys = {"version", "date",     "items",
                                                       "archive", "tomorrow", "scheduled"};
constexpr std::array<QByteArrayView, 9> taskKeys = {"id",          "text",      "done",
                                                    "repeats",     "pinnedTop", "schedule",
                                                    "highlighted", "notes",     "clearedToday"};
constexpr std::array<QByteArrayView, 4> entryKeys = {"id", "text", "completed", "notes"};
constexpr std::array<QByteArrayView, 2> dayKeys = {"date", "items"};
constexpr std::array<QByteArrayView, 3> scheduledKeys = {"id", "date", "item"};

// A flag whose absence matters. A former key is read only when its current key is absent, so a
// value of the wrong type there is an error only if it is used, at the end of the object.
enum class Flag { absent, yes, no, wrongType };

// Decodes records straight from the reader. Lists are gathered in reused buffers first, so that
// every decoded list is allocated once at its final size.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView json, int depth = 0)
        : m_json(json)
        , m_reader(json, depth) {}

    bool finish() { return m_reader.finish(); }

    bool dayFile(DayFile& file) { return dayFile(file, nullptr); }

    // With deferred set, the archive values are only passed over and their places noted.
    bool dayFile(DayFile& file, std::vector<ArchiveSpan>* deferred) {
        bool hasDate = false;
        bool hasItems = false;
        const bool ok = object(dayFileKeys, [&](QByteArrayView key) {
            if (keyIs(key, "version"))
                return version(file.version);
            if (keyIs(key, "date"))
                return hasDate = m_reader.readString(file.date);
            if (keyIs(key, "items"))
                return hasItems = list(file.items, m_tasks, &RecordReader::task);
            if (keyIs(key, "archive"))
                return deferred ? deferArchive(*deferred)
                                : optionalList(file.archive, m_days, &RecordReader::archiveDay);
            if (keyIs(key, "tomorrow"))
                return optionalList(file.tomorrow, m_tasks, &RecordReader::task);
            if (keyIs(key, "scheduled"))
                return optionalList(file.scheduled, m_scheduled, &RecordReader::scheduledItem);
            return m_reader.skipValue();
        });
        return ok && hasDate && hasItems;
    }

    bool task(TodoItem& item) {
        bool hasId = false;
        bool hasText = false;
        Flag repeats = Flag::absent;
        Flag pinned = Flag::absent;
        std::optional<QStringList> notes;
        QString note;
        const bool ok = object(taskKeys, [&](QByteArrayView key) {
            if (keyIs(key, "id"))
                return hasId = id(item.id);
            if (keyIs(key, "text"))
                return hasText = m_reader.readString(item.text);
            if (keyIs(key, "done"))
                return flag(item.done);
            if (keyIs(key, "repeats"))
                return optionalFlag(repeats);
            if (keyIs(key, "pinnedTop"))
                return flag(item.pinnedTop);
            if (keyIs(key, "schedule"))
                return schedule(item.schedule);
            if (keyIs(key, "highlighted"))
                return flag(item.highlighted);
            if (keyIs(key, "notes"))
                return optionalNotes(notes);
            if (keyIs(key, "clearedToday"))
                return flag(item.clearedToday);
            if (keyIs(key, "pinned"))
                return formerFlag(pinned);
            if (keyIs(key, "note"))
                return formerNote(note);
            return m_reader.skipValue();
        });
        if (!ok || !hasId || !hasText)
            return false;
        const Flag chosen = repeats != Flag::absent ? repeats : pinned;
        if (chosen == Flag::wrongType)
            return false;
        item.repeats = chosen == Flag::yes;
        item.notes = notesOrFormer(notes, note);
        return true;
    }

    bool archivedItem(ArchivedItem& item) {
        bool hasId = false;
        bool hasText = false;
        std::optional<QStringList> notes;
        QString note;
        const bool ok = object(entryKeys, [&](QByteArrayView key) {
            if (keyIs(key, "id"))
                return hasId = id(item.id);
            if (keyIs(key, "text"))
                return hasText = m_reader.readString(item.text);
            if (keyIs(key, "completed"))
                return flag(item.completed);
            if (keyIs(key, "notes"))
                return optionalNotes(notes);
            if (keyIs(key, "note"))
                return formerNote(note);
            return m_reader.skipValue();
        });
        if (!ok || !hasId || !hasText)
            return false;
        item.notes = notesOrFormer(notes, note);
        return true;
    }

    bool archiveDay(ArchiveDay& day) {
        bool hasDate = false;
        bool hasItems = false;
        const bool ok = object(dayKeys, [&](QByteArrayView key) {
            if (keyIs(key, "date"))
                return hasDate = m_reader.readString(day.date);
            if (keyIs(key, "items"))
                return hasItems = list(day.items, m_entries, &RecordReader::archivedItem);
            return m_reader.skipValue();
        });
        return ok && hasDate && hasItems;
    }

    bool scheduledItem(ScheduledItem& scheduled) {
        bool hasId = false;
        bool hasDate = false;
        bool hasItem = false;
        const bool ok = object(scheduledKeys, [&](QByteArrayView key) {
            if (keyIs(key, "id"))
                return hasId = id(scheduled.id);
            if (keyIs(key, "date"))
                return hasDate = m_reader.readString(scheduled.date);
            if (keyIs(key, "item")) {
                scheduled.item = TodoItem();
                return hasItem = task(scheduled.item);
            }
            return m_reader.skipValue();
        });
        return ok && hasId && hasDate && hasItem;
    }

    // The archive array at the reader, as a list of its days.
    bool archive(Archive& out) { return list(out, m_days, &RecordReader::archiveDay); }

    // Only the first day of the archive array at the reader; nullopt for an empty array.
    bool firstArchiveDay(std::optional<ArchiveDay>& out) {
        if (!m_reader.beginArray())
            return false;
        if (m_reader.nextElement() != Step::Next)
            return !m_reader.failed();
        return archiveDay(out.emplace());
    }

private:
    bool deferArchive(std::vector<ArchiveSpan>& deferred) {
        if (m_reader.takeNull()) {
            deferred.push_back({});
            return true;
        }
        QByteArrayView raw;
        if (m_reader.peek() != JsonReader::Kind::array || !m_reader.skipContainerUnchecked(raw))
            return false;
        deferred.push_back({raw.data() - m_json.data(), raw.size()});
        return true;
    }

    // Calls member(key) for every member of the object at the reader. The keys in the order the
    // encoder writes them are matched first.
    template <size_t N, typename Member>
    bool object(const std::array<QByteArrayView, N>& order, Member member) {
        if (!m_reader.beginObject())
            return false;
        QByteArrayView key;
        for (size_t i = 0;; ++i) {
            switch (m_reader.nextMember(key, i < N ? order[i] : QByteArrayView())) {
            case Step::End:
                return true;
            case Step::Error:
                return false;
            case Step::Next:
                if (!member(key))
                    return false;
            }
        }
    }

    // The buffer may be in use by an enclosing list of another type only, never of its own.
    template <typename T, typename Element>
    bool list(QList<T>& out, std::vector<T>& buffer, Element element) {
        const size_t start = buffer.size();
        const auto gathered = [&] {
            const auto first = buffer.begin() + qsizetype(start);
            out = first == buffer.end() ? QList<T>()
                                        : QList<T>(std::make_move_iterator(first),
                                                   std::make_move_iterator(buffer.end()));
            buffer.erase(first, buffer.end());
        };
        if (!m_reader.beginArray())
            return false;
        for (;;) {
            switch (m_reader.nextElement()) {
            case Step::End:
                gathered();
                return true;
            case Step::Error:
                return false;
            case Step::Next:
                if (!(this->*element)(buffer.emplace_back()))
                    return false;
            }
        }
    }

    template <typename T, typename Element>
    bool optionalList(std::optional<QList<T>>& out, std::vector<T>& buffer, Element element) {
        if (m_reader.takeNull()) {
            out.reset();
            return true;
        }
        QList<T> value;
        if (!list(value, buffer, element))
            return false;
        out = std::move(value);
        return true;
    }

    bool note(QString& out) { return m_reader.readString(out); }

    bool optionalNotes(std::optional<QStringList>& out) {
        return optionalList(out, m_notes, &RecordReader::note);
    }

    static QStringList notesOrFormer(std::optional<QStringList>& notes, QString& note) {
        if (notes)
            return std::move(*notes);
        if (note.isEmpty())
            return {};
        return {std::move(note)};
    }

    bool id(TaskId& out) {
        QByteArrayView raw;
        if (m_reader.peekQuoted(36, raw)) {
            // A valid identifier holds only hexadecimal digits and hyphens.
            if (const std::optional<TaskId> parsed = taskIdFromText(raw)) {
                m_reader.consumeQuoted(36);
                out = *parsed;
                return true;
            }
        }
        QByteArrayView text;
        if (!m_reader.readUtf8(text))
            return false;
        const std::optional<TaskId> parsed = taskIdFromText(text);
        if (!parsed)
            return false;
        out = *parsed;
        return true;
    }

    bool flag(bool& out) {
        if (m_reader.takeNull()) {
            out = false;
            return true;
        }
        return m_reader.readBool(out);
    }

    bool optionalFlag(Flag& out) {
        if (m_reader.takeNull()) {
            out = Flag::absent;
            return true;
        }
        bool value;
        if (!m_reader.readBool(value))
            return false;
        out = value ? Flag::yes : Flag::no;
        return true;
    }

    bool formerFlag(Flag& out) {
        if (m_reader.peek() == JsonReader::Kind::boolean) {
            bool value;
            if (!m_reader.readBool(value))
                return false;
            out = value ? Flag::yes : Flag::no;
            return true;
        }
        out = m_reader.takeNull() ? Flag::absent : Flag::wrongType;
        return out == Flag::absent || m_reader.skipValue();
    }

    bool formerNote(QString& out) {
        out.clear();
        if (m_reader.peek() == JsonReader::Kind::string)
            return m_reader.readString(out);
        return m_reader.skipValue();
    }

    bool schedule(Schedule& out) {
        if (m_reader.takeNull()) {
            out = Schedule::everyDay;
            return true;
        }
        QByteArrayView text;
        if (!m_reader.readUtf8(text))
            return false;
        if (keyIs(text, "everyDay"))
            out = Schedule::everyDay;
        else if (keyIs(text, "weekdays"))
            out = Schedule::weekdays;
        else
            return false;
        return true;
    }

    bool version(std::optional<int>& out) {
        if (m_reader.takeNull()) {
            out.reset();
            return true;
        }
        int value;
        if (!m_reader.readInt(value))
            return false;
        out = value;
        return true;
    }

    QByteArrayView m_json;
    JsonReader m_reader;
    std::vector<QString> m_notes;
    std::vector<ArchivedItem> m_entries;
    std::vector<ArchiveDay> m_days;
    std::vector<TodoItem> m_tasks;
    std::vector<ScheduledItem> m_scheduled;
};

template <typename T>
std::optional<T> decodeDocument(QByteArrayView json, bool (RecordReader::*read)(T&)) {
    RecordReader reader(json);
    T value;
    if (!(reader.*read)(value) || !reader.finish())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DayFile> decodeDayFile(QByteArrayView json) {
    return decodeDocument(json, &RecordReader::dayFile);
}

std::optional<DeferredDayFile> decodeDayFileDeferringArchive(QByteArrayView json) {
    RecordReader reader(json);
    DeferredDayFile deferred;
    if (!reader.dayFile(deferred.file, &deferred.archive) || !reader.finish())
        return std::nullopt;
    return deferred;
}

namespace {
// The archive value cut out of the document stood inside its top object.
constexpr int archiveDepth = 1;

QByteArrayView spanOf(QByteArrayView json, const ArchiveSpan& span) {
    return json.sliced(span.offset, span.size);
}
} // namespace

std::optional<Archive> decodeDeferredArchive(QByteArrayView json,
                                             const std::vector<ArchiveSpan>& spans) {
    // Every value must decode, though only the last one counts, as when decoded in place.
    Archive archive;
    for (const ArchiveSpan& span : spans) {
        archive = {};
        if (span.size == 0)
            continue;
        RecordReader reader(spanOf(json, span), archiveDepth);
        if (!reader.archive(archive) || !reader.finish())
            return std::nullopt;
    }
    return archive;
}

std::optional<ArchiveDay> decodeNewestArchiveDay(QByteArrayView json,
                                                 const std::vector<ArchiveSpan>& spans) {
    if (spans.empty() || spans.back().size == 0)
        return std::nullopt;
    RecordReader reader(spanOf(json, spans.back()), archiveDepth);
    std::optional<ArchiveDay> day;
    if (!reader.firstArchiveDay(day))
        return std::nullopt;
    return day;
}

std::optional<TodoItem> decodeTodoItem(QByteArrayView json) {
    return decodeDocument(json, &RecordReader::task);
}

std::optional<ArchivedItem> decodeArchivedItem(QByteArrayView json) {
    return decodeDocument(json, &RecordReader::archivedItem);
}

std::optional<ArchiveDay> decodeArchiveDay(QByteArrayView json) {
    return decodeDocument(json, &RecordReader::archiveDay);
}

std::optional<ScheduledItem> decodeScheduledItem(QByteArrayView json) {
    return decodeDocument(json, &RecordReader::scheduledItem);
}

} // namespace wendle
