#include "store/archive_search_index.h"

#include "language/text_search.h"

#include <algorithm>
#include <chrono>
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

bool ArchiveSearchIndex::holds(const FoldedDay& folded, const ArchiveDay& day) {
    return folded.items.constData() == day.items.constData() &&
           folded.items.size() == day.items.size();
}

ArchiveSearchIndex::FoldedDay ArchiveSearchIndex::fold(const ArchiveDay& day) {
    FoldedDay folded;
    folded.items = day.items;
    folded.entryStarts.reserve(day.items.size());
    for (const ArchivedItem& entry : day.items) {
        folded.entryStarts.append(qsizetype(folded.text.size()));
        appendFolded(folded.text, entry.text);
        for (const QString& note : entry.notes)
            appendFolded(folded.text, note);
    }
    return folded;
}

// Days are added at the front, changed in place and removed: each day's folded text is looked
// for at its own place and where it stood before the days in front were added or removed. A day
// that is found in neither is folded when it is first searched.
void ArchiveSearchIndex::align(const Archive& archive) {
    if (archive.constData() == m_aligned.constData() && archive.size() == m_aligned.size())
        return;
    m_lastQuery.clear(); // the last answer was for another archive
    std::vector<FoldedDay> previous = std::move(m_days);
    m_days.assign(size_t(archive.size()), FoldedDay());
    const qsizetype shift = archive.size() - qsizetype(previous.size());
    for (qsizetype i = 0; i < archive.size(); ++i) {
        for (const qsizetype j : {i - shift, i}) {
            if (j >= 0 && j < qsizetype(previous.size()) &&
                holds(previous[size_t(j)], archive[i])) {
                m_days[size_t(i)] = std::move(previous[size_t(j)]);
                break;
            }
        }
    }
    m_aligned = archive;
}

ArchiveSearchIndex::~ArchiveSearchIndex() {
    if (m_stopPreparing)
        m_stopPreparing->store(true, std::memory_order_relaxed);
}

void ArchiveSearchIndex::prepare(const Archive& archive) {
    if (m_prepared.valid()) {
        if (m_prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        adoptPrepared();
    }
    align(archive);
    std::vector<int> unfolded;
    for (qsizetype i = 0; i < archive.size(); ++i) {
        if (!archive[i].items.isEmpty() && !holds(m_days[size_t(i)], archive[i]))
            unfolded.push_back(int(i));
    }
    if (unfolded.empty())
        return;
    m_stopPreparing = std::make_shared<std::atomic<bool>>(false);
    m_prepared = std::async(std::launch::async,
                            [archive, unfolded = std::move(unfolded), stop = m_stopPreparing] {
                                FoldedDays days;
                                days.reserve(unfolded.size());
                                for (const int i : unfolded) {
                                    if (stop->load(std::memory_order_relaxed))
                                        break;
                                    days.emplace_back(i, fold(archive[i]));
                                }
                                return days;
                            });
}

void ArchiveSearchIndex::adoptPrepared() {
    if (!m_prepared.valid())
        return;
    for (auto& [i, day] : m_prepared.get())
        m_days[size_t(i)] = std::move(day);
    m_stopPreparing.reset();
}

const QList<ArchivePlace>& ArchiveSearchIndex::matching(const Archive& archive, QStringView query) {
    if (query == m_lastQuery && archive.constData() == m_aligned.constData() &&
        archive.size() == m_aligned.size())
        return m_lastPlaces;
    adoptPrepared();
    align(archive);
    m_lastPlaces = search(archive, query);
    m_lastQuery = query.toString();
    return m_lastPlaces;
}

QList<ArchivePlace> ArchiveSearchIndex::search(const Archive& archive, QStringView query) {
    QList<ArchivePlace> places;
    const QString needle = foldForSearch(query);
    if (needle.contains(QChar(pieceEnd))) {
        const FoldedNeedle slow(query);
        for (int d = 0; d < archive.size(); ++d) {
            const QList<ArchivedItem>& items = archive[d].items;
            for (int e = 0; e < items.size(); ++e) {
                if (entryContains(items[e], slow))
                    places.append({d, e});
            }
        }
        return places;
    }
    const std::u16string_view wanted(reinterpret_cast<const char16_t*>(needle.utf16()),
                                     size_t(needle.size()));
    for (int d = 0; d < archive.size(); ++d) {
        const ArchiveDay& day = archive[d];
        if (day.items.isEmpty())
            continue;
        FoldedDay& index = m_days[size_t(d)];
        if (!holds(index, day))
            index = fold(day);
        const std::u16string_view text(index.text);
        size_t from = 0;
        while (true) {
            const size_t at = find(text, from, wanted);
            if (at == std::u16string_view::npos)
                break;
            const auto next = std::upper_bound(index.entryStarts.cbegin(), index.entryStarts.cend(),
                                               qsizetype(at));
            places.append({d, int(next - index.entryStarts.cbegin()) - 1});
            if (next == index.entryStarts.cend())
                break;
            from = size_t(*next);
        }
    }
    return places;
}

} // namespace wendle
