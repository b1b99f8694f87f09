// Merges three versions of the four lists built from arbitrary bytes. The versions draw their
// tasks and archive entries from a small pool of identifiers, so that most of them share tasks
// that one side moved, changed or removed. Whatever the versions, the merge keeps every task and
// entry once, leaves a version that nobody changed as it was, takes one side's changes whole
// when only that side changed, and gives the same tasks whichever side is called ours.
#include "store/day_merge.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace wendle;

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "mismatch: %s\n", what);
        std::abort();
    }
}

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size) {}
    unsigned next(unsigned range) {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++ % range;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

QUuid idFrom(char kind, unsigned n) {
    static const QUuid space =
        QUuid::fromString(QStringLiteral("{0b5d3f1e-8c2a-4e77-b1d4-2a9f6c3e7d10}"));
    return QUuid::createUuidV5(space, QString(QLatin1Char(kind)) + QString::number(n));
}

TodoItem taskFrom(Bytes& bytes, unsigned n) {
    TodoItem item;
    item.id = idFrom('t', n);
    item.text = QStringLiteral("task %1 v%2").arg(n).arg(bytes.next(3));
    const unsigned flags = bytes.next(16);
    item.done = flags & 1;
    item.pinnedTop = flags & 2;
    item.repeats = flags & 4;
    item.highlighted = flags & 8;
    for (unsigned i = bytes.next(3); i > 0; --i)
        item.notes.append(QStringLiteral("note %1").arg(bytes.next(5)));
    return item;
}

DayLists versionFrom(Bytes& bytes) {
    DayLists lists;
    QSet<unsigned> used;
    for (unsigned count = bytes.next(12); count > 0; --count) {
        const unsigned n = bytes.next(16);
        if (used.contains(n))
            continue;
        used.insert(n);
        TodoItem item = taskFrom(bytes, n);
        switch (bytes.next(3)) {
        case 0:
            lists.items.append(item);
            break;
        case 1:
            lists.tomorrow.append(item);
            break;
        default:
            lists.scheduled.append(
                {idFrom('s', n), QStringLiteral("2026-06-1%1").arg(6 + bytes.next(3)), item});
        }
    }
    std::stable_partition(lists.items.begin(), lists.items.end(),
                          [](const TodoItem& item) { return item.pinnedTop; });
    QSet<unsigned> filed;
    for (unsigned day = 0, days = bytes.next(3); day < days; ++day) {
        ArchiveDay archived{QStringLiteral("2026-06-1%1").arg(4 - day), {}};
        for (unsigned count = 1 + bytes.next(4); count > 0; --count) {
            const unsigned n = bytes.next(16);
            if (filed.contains(n))
                continue;
            filed.insert(n);
            archived.items.append({idFrom('a', n),
                                   QStringLiteral("entry %1 v%2").arg(n).arg(bytes.next(2)),
                                   bytes.next(2) == 1,
                                   {}});
        }
        if (!archived.items.isEmpty())
            lists.archive.append(archived);
    }
    return lists;
}

// Every task once over the three lists, every archive entry once; their texts by identifier.
QHash<QUuid, QString> contentOf(const DayLists& lists) {
    QHash<QUuid, QString> texts;
    const auto add = [&](const QUuid& id, const QString& text) {
        require(!texts.contains(id), "an identifier kept twice");
        texts.insert(id, text);
    };
    for (const TodoItem& item : lists.items)
        add(item.id, item.text);
    for (const TodoItem& item : lists.tomorrow)
        add(item.id, item.text);
    for (const ScheduledItem& entry : lists.scheduled)
        add(entry.item.id, entry.item.text);
    for (const ArchiveDay& day : lists.archive) {
        require(!day.items.isEmpty(), "an empty archive day");
        for (const ArchivedItem& entry : day.items)
            add(entry.id, entry.text);
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    const DayLists base = versionFrom(bytes);
    const DayLists ours = versionFrom(bytes);
    const DayLists theirs = versionFrom(bytes);

    const DayLists merged = mergeDayLists(base, ours, theirs, MergeSide::ours);
    const DayLists mirrored = mergeDayLists(base, theirs, ours, MergeSide::theirs);
    require(contentOf(merged) == contentOf(mirrored), "the sides swapped give other tasks");
    require(mergeDayLists(base, base, base, MergeSide::ours) == base, "nothing changed");
    require(mergeDayLists(base, base, theirs, MergeSide::ours) == theirs, "only theirs changed");
    require(mergeDayLists(base, ours, base, MergeSide::theirs) == ours, "only ours changed");
    return 0;
}
