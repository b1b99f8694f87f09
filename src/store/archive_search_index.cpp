#include "store/archive_search_index.h"

#include "language/text_search.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle {

namespace {

// A noncharacter: it ends every piece, so a match that does not contain it stays in one piece.
constexpr char16_t pieceEnd = 0xFFFF;

void appendFolded(std::u16string& text, const QString& piece) {
    const QString folded = foldForSearch(piece);
    text.append(reinterpret_cast<const char16_t*>(folded.utf16()), size_t(folded.size()));
    text.push_back(pieceEnd);
}

// Where the needle next occurs in the text from `from` on, or npos. Eight positions are tested at
// a time on their first and last character before the whole needle is compared.
size_t find(std::u16string_view text, size_t from, std::u16string_view needle) {
    const size_t n = text.size();
    const size_t m = needle.size();
    if (m > n || from > n - m)
        return std::u16string_view::npos;
    const char16_t* h = text.data();
    const auto matchesAt = [&](size_t i) {
        return std::memcmp(h + i, needle.data(), m * sizeof(char16_t)) == 0;
    };
    size_t i = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(needle.front()));
    const __m128i last = _mm_set1_epi16(short(needle.back()));
    for (; i + m + 7 <= n; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + m - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last))));
        while (mask != 0) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (matchesAt(i + bit / 2))
                return i + bit / 2;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if (h[i] == needle.front() && matchesAt(i))
            return i;
    }
    return std::u16string_view::npos;
}

bool entryContains(const ArchivedItem& entry, const FoldedNeedle& needle) {
    return needle.isFoundIn(entry.text) ||
           std::any_of(entry.notes.cbegin(), entry.notes.cend(),
                       [&](const QString& note) { return needle.isFoundIn(note); });
}

} // namespace

const ArchiveSearchIndex::FoldedDay& ArchiveSearchIndex::folded(const ArchiveDay& day) {
    FoldedDay& cached = m_days[day.date];
    if (cached.items.constData() == day.items.constData() &&
        cached.items.size() == day.items.size())
        return cached;
    cached.items = day.items;
    cached.text.clear();
    cached.entryStarts.clear();
    for (const ArchivedItem& entry : day.items) {
        cached.entryStarts.append(qsizetype(cached.text.size()));
        appendFolded(cached.text, entry.text);
        for (const QString& note : entry.notes)
            appendFolded(cached.text, note);
    }
    return cached;
}

void ArchiveSearchIndex::dropDaysNotIn(const Archive& archive) {
    QSet<DayKey> dates;
    for (const ArchiveDay& day : archive)
        dates.insert(day.date);
    m_days.removeIf([&](const auto& it) { return !dates.contains(it.key()); });
}

QList<TaskId> ArchiveSearchIndex::matching(const Archive& archive, QStringView query) {
    if (query == m_lastQuery && archive.constData() == m_lastArchive.constData() &&
        archive.size() == m_lastArchive.size())
        return m_lastIDs;
    m_lastIDs = search(archive, query);
    m_lastArchive = archive;
    m_lastQuery = query.toString();
    return m_lastIDs;
}

QList<TaskId> ArchiveSearchIndex::search(const Archive& archive, QStringView query) {
    QList<TaskId> ids;
    const QString needle = foldForSearch(query);
    if (needle.contains(QChar(pieceEnd))) {
        const FoldedNeedle slow(query);
        for (const ArchiveDay& day : archive) {
            for (const ArchivedItem& entry : day.items) {
                if (entryContains(entry, slow))
                    ids.append(entry.id);
            }
        }
        return ids;
    }
    const std::u16string_view wanted(reinterpret_cast<const char16_t*>(needle.utf16()),
                                     size_t(needle.size()));
    for (const ArchiveDay& day : archive) {
        if (day.items.isEmpty())
            continue;
        const FoldedDay& index = folded(day);
        const std::u16string_view text(index.text);
        size_t from = 0;
        while (true) {
            const size_t at = find(text, from, wanted);
            if (at == std::u16string_view::npos)
                break;
            const auto next = std::upper_bound(index.entryStarts.cbegin(), index.entryStarts.cend(),
                                               qsizetype(at));
            const qsizetype entry = qsizetype(next - index.entryStarts.cbegin()) - 1;
            ids.append(day.items[entry].id);
            if (next == index.entryStarts.cend())
                break;
            from = size_t(*next);
        }
    }
    if (m_days.size() > archive.size())
        dropDaysNotIn(archive);
    return ids;
}

} // namespace wendle
