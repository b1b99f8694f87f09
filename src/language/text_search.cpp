#include "language/text_search.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <array>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle {

namespace {

std::u16string foldWithIcu(QStringView text) {
    icu::UnicodeString folded(reinterpret_cast<const char16_t*>(text.utf16()),
                              int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status) && !nfc->isNormalized(folded, status) && U_SUCCESS(status))
        folded = nfc->normalize(folded, status);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    return std::u16string(folded.getBuffer(), size_t(folded.length()));
}

// The folding of each character below U+0590 that NFC leaves alone whatever precedes it, so
// that a text made only of such characters folds character by character. Characters outside
// the table go through ICU.
struct FoldEntry {
    char16_t length = 0; // 0: not in the table
    std::array<char16_t, 3> units{};
};

constexpr char16_t tableEnd = 0x0590;

std::array<FoldEntry, tableEnd> buildFoldTable() {
    std::array<FoldEntry, tableEnd> table{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return table;
    for (char16_t c = 0; c < tableEnd; ++c) {
        const icu::UnicodeString single(c);
        if (!nfc->hasBoundaryBefore(c) || !nfc->isNormalized(single, status) || U_FAILURE(status))
            continue;
        icu::UnicodeString folded(single);
        folded.foldCase(U_FOLD_CASE_DEFAULT);
        if (folded.length() > 3)
            continue;
        table[c].length = char16_t(folded.length());
        for (int32_t i = 0; i < folded.length(); ++i)
            table[c].units[size_t(i)] = folded[i];
    }
    return table;
}

const std::array<FoldEntry, tableEnd>& foldTable() {
    static const std::array<FoldEntry, tableEnd> table = buildFoldTable();
    return table;
}

// Kana, CJK ideographs and Hangul syllables: no case, and NFC leaves them alone.
bool foldsToItself(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3);
}

constexpr qsizetype maxFoldedUnits = 3;

// Folds the text without ICU when every character allows it; returns the end of the output, or
// nullptr. `out` has room for maxFoldedUnits per character.
char16_t* foldQuickly(QStringView text, char16_t* out) {
    const auto& table = foldTable();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = in + text.size();
    for (; in != end; ++in) {
        const char16_t c = *in;
        if (c < 0x80) {
            *out++ = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
        } else if (c < tableEnd) {
            const FoldEntry& entry = table[c];
            if (entry.length == 0)
                return nullptr;
            for (char16_t i = 0; i < entry.length; ++i)
                *out++ = entry.units[i];
        } else if (foldsToItself(c)) {
            *out++ = c;
        } else {
            return nullptr;
        }
    }
    return out;
}

enum class Match { found, absent, undecided };

int foldOneToOne(const std::array<FoldEntry, tableEnd>& table, char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? c + 0x20 : c;
    if (c < tableEnd)
        return table[c].length == 1 ? table[c].units[0] : -1;
    return foldsToItself(c) ? c : -1;
}

// Finds the next position that could start a match or needs a closer look, skipping eight
// characters at a time. Below U+0100, ß and µ aside, a character folds to itself or its case
// partner and never combines with its neighbours; such a "plain" character matters only when
// it and the next one can be the needle's first two.
class Scanner {
public:
    explicit Scanner(std::u16string_view needle) {
#if defined(__SSE2__)
        const auto set = [](int c) { return _mm_set1_epi16(short(c)); };
        m_first = set(needle[0]);
        m_firstPartner = set(casePartner(needle[0]));
        // A one-character needle: any following character will do.
        m_anyNext = needle.size() == 1;
        m_second = set(m_anyNext ? 0 : needle[1]);
        m_secondPartner = set(m_anyNext ? 0 : casePartner(needle[1]));
#else
        Q_UNUSED(needle);
#endif
    }

    qsizetype next(const char16_t* text, qsizetype i, qsizetype n) const {
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {
            if (const int mask = interesting(text + i, i + 8 < n))
                return i + __builtin_ctz(unsigned(mask)) / 2;
        }
        if (i < n && n >= 8) {
            const int mask = interesting(text + n - 8, false) >> (2 * (i - (n - 8)));
            return mask ? i + __builtin_ctz(unsigned(mask)) / 2 : n;
        }
#else
        Q_UNUSED(text);
        Q_UNUSED(n);
#endif
        return i;
    }

private:
#if defined(__SSE2__)
    static int casePartner(char16_t c) {
        const bool lower = (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        return lower ? c - 0x20 : c;
    }

    static __m128i notPlain(__m128i v) {
        const __m128i high =
            _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xFF00))), _mm_setzero_si128());
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(0xDF)),
                                             _mm_cmpeq_epi16(v, _mm_set1_epi16(0xB5)));
        return _mm_or_si128(_mm_andnot_si128(high, _mm_set1_epi16(-1)), special);
    }

    static __m128i either(__m128i v, __m128i a, __m128i b) {
        return _mm_or_si128(_mm_cmpeq_epi16(v, a), _mm_cmpeq_epi16(v, b));
    }

    // Two mask bits per character. Without `nextInBlock` the character after the block is not
    // read; the last lane then sees none (a zero).
    int interesting(const char16_t* block, bool nextInBlock) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        __m128i look = either(v, m_first, m_firstPartner);
        if (!m_anyNext) {
            const __m128i after = nextInBlock
                                      ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 1))
                                      : _mm_srli_si128(v, 2);
            look = _mm_and_si128(
                look, _mm_or_si128(either(after, m_second, m_secondPartner), notPlain(after)));
        }
        return _mm_movemask_epi8(_mm_or_si128(look, notPlain(v)));
    }

    __m128i m_first;
    __m128i m_firstPartner;
    __m128i m_second;
    __m128i m_secondPartner;
    bool m_anyNext = true;
#endif
};

// The common case, without writing anything: every character looked at folds to a single unit.
// Undecided as soon as one does not, or when the character after a match could still combine
// with it under NFC.
Match findOneToOne(QStringView text, const std::u16string& needle) {
    const auto& table = foldTable();
    const char16_t* h = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    const qsizetype m = qsizetype(needle.size());
    const int first = needle[0];
    const Scanner scanner(needle);
    for (qsizetype i = scanner.next(h, 0, n); i < n; i = scanner.next(h, i + 1, n)) {
        const int f = foldOneToOne(table, h[i]);
        if (f < 0)
            return Match::undecided;
        if (f != first || i + m > n)
            continue;
        qsizetype k = 1;
        for (; k < m; ++k) {
            const int g = foldOneToOne(table, h[i + k]);
            if (g < 0)
                return Match::undecided;
            if (g != needle[size_t(k)])
                break;
        }
        if (k == m)
            return i + m == n || foldOneToOne(table, h[i + m]) >= 0 ? Match::found
                                                                    : Match::undecided;
    }
    return Match::absent;
}

bool contains(std::u16string_view text, const std::u16string& needle) {
    return text.find(needle) != std::u16string_view::npos;
}

} // namespace

FoldedNeedle::FoldedNeedle(QStringView needle)
    : m_folded(foldWithIcu(needle)) {}

bool FoldedNeedle::isFoundIn(QStringView haystack) const {
    if (m_folded.empty())
        return true;
    const Match quick = findOneToOne(haystack, m_folded);
    if (quick != Match::undecided)
        return quick == Match::found;
    // Most texts are short enough for the stack.
    constexpr qsizetype stackChars = 128;
    if (haystack.size() <= stackChars) {
        char16_t buffer[stackChars * maxFoldedUnits];
        if (const char16_t* end = foldQuickly(haystack, buffer))
            return contains(std::u16string_view(buffer, size_t(end - buffer)), m_folded);
    } else {
        std::u16string buffer(size_t(haystack.size() * maxFoldedUnits), u'\0');
        if (const char16_t* end = foldQuickly(haystack, buffer.data()))
            return contains(std::u16string_view(buffer.data(), size_t(end - buffer.data())),
                            m_folded);
    }
    return contains(foldWithIcu(haystack), m_folded);
}

bool containsFolded(QStringView haystack, QStringView needle) {
    return FoldedNeedle(needle).isFoundIn(haystack);
}

QString foldForSearch(QStringView text) {
    const std::u16string folded = foldWithIcu(text);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

} // namespace wendle
