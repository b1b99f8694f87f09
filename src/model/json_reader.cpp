#include "model/json_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle {
namespace {

// Word-at-a-time tests over eight bytes: whether any byte is below n, or equal to c.
constexpr quint64 ones = 0x0101010101010101ull;
constexpr quint64 highBits = 0x8080808080808080ull;

// Subtracting n makes a smaller byte borrow, which sets its high bit; & ~word drops bytes whose
// high bit was set before. With n = 0x20, 0x1F becomes 0xFF and is flagged. The borrow can also
// flag the next higher byte wrongly: a 0x20 above that 0x1F becomes 0xFF too. So a nonzero result
// proves a match, but only its lowest flag is exact. n must not exceed 0x80.
quint64 anyBelow(quint64 word, quint8 n) {
    return (word - ones * n) & ~word & highBits;
}
// The XOR turns a byte equal to c into zero, the one value below 1.
quint64 anyEqual(quint64 word, quint8 c) {
    return anyBelow(word ^ (ones * c), 1);
}

// memcpy allows p to be unaligned; the caller must have eight readable bytes.
quint64 load8(const char* p) {
    quint64 word;
    std::memcpy(&word, p, 8);
    return word;
}

// The bytes that end a plain run of a string: the quote, the backslash, control characters
// and every non-ASCII byte.
constexpr std::array<bool, 256> makeStops() {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[c] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return stops;
}
constexpr std::array<bool, 256> stops = makeStops();

// The first byte at or after p that ends a plain run, or end. On little-endian machines the
// lowest flagged byte of a word is the first match (the tests carry only upwards).
const char* skipPlain(const char* p, const char* end) {
    while (end - p >= 8) {
        const quint64 word = load8(p);
        const quint64 found =
            (word & highBits) | anyBelow(word, 0x20) | anyEqual(word, '"') | anyEqual(word, '\\');
        if (found) {
            // The flag of byte k is bit 8k + 7, so a lowest set bit of 23 gives 23 / 8 = 2, the
            // third byte.
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(found) / 8;
            // Elsewhere the first byte in memory is not the lowest, so its flag may be a stray
            // borrow; the byte loop below finds the exact place.
            break;
        }
        p += 8;
    }
    // Also handles the last bytes, when fewer than eight are left.
    while (p < end && !stops[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// On failure out may hold a partial value, so callers must not use it. The digits 00e9 give 0xE9.
bool readHex4(const char* p, const char* end, char32_t& out) {
    if (end - p < 4)
        return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = hexValue(p[i]);
        if (v < 0)
            return false;
        out = (out << 4) | char32_t(v);
    }
    return true;
}

// Sinks for the decoded text of a string. run() takes plain ASCII bytes, ascii() one escaped
// character, code() an escaped code point, raw() a validated UTF-8 sequence with its code point.
struct Utf16Sink {
    // Borrowed from the reader and left at its grown size, so later strings reuse it. Just the
    // first size units belong to the current string.
    std::vector<char16_t>& buffer;
    size_t size = 0;

    char16_t* room(size_t units) {
        // Doubling keeps repeated appends linear overall: with 100 units, 90 used and 20 wanted,
        // it grows to 200, not 110. A resize may move the data, so a pointer from an earlier
        // room() must not be kept.
        if (buffer.size() - size < units)
            buffer.resize(std::max(buffer.size() * 2, size + units));
        return buffer.data() + size;
    }
    void run(const char* p, const char* end) {
        char16_t* out = room(size_t(end - p));
        size += size_t(end - p);
        while (p < end)
            *out++ = char16_t(*p++);
    }
    void ascii(char c) {
        *room(1) = char16_t(c);
        ++size;
    }
    void code(char32_t cp) {
        // Reserves two units, enough for a surrogate pair, before the length is known.
        char16_t* out = room(2);
        if (cp < 0x10000) {
            out[0] = char16_t(cp);
            size += 1;
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: its upper bits 0x3D give 0xD83D, its
            // lower ten bits 0x200 give 0xDE00.
            out[0] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out[1] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            size += 2;
        }
    }
    void raw(const char*, qsizetype, char32_t cp) { code(cp); }
};

struct Utf8Sink {
    QByteArray& buffer;
    qsizetype size = 0;

    char* room(qsizetype bytes) {
        if (buffer.size() - size < bytes)
            buffer.resize(std::max(buffer.size() * 2, size + bytes));
        return buffer.data() + size;
    }
    // The code point passed is a dummy, since raw() here ignores it.
    void run(const char* p, const char* end) { raw(p, end - p, 0); }
    void ascii(char c) {
        *room(1) = c;
        ++size;
    }
    void code(char32_t cp) {
        char* out = room(4);
        const char* start = out;
        if (cp < 0x80) {
            *out++ = char(cp);
        } else if (cp < 0x800) {
            *out++ = char(0xC0 | (cp >> 6));
            *out++ = char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out++ = char(0xE0 | (cp >> 12));
            *out++ = char(0x80 | ((cp >> 6) & 0x3F));
            *out++ = char(0x80 | (cp & 0x3F));
        } else {
            *out++ = char(0xF0 | (cp >> 18));
            *out++ = char(0x80 | ((cp >> 12) & 0x3F));
            *out++ = char(0x80 | ((cp >> 6) & 0x3F));
            *out++ = char(0x80 | (cp & 0x3F));
        }
        size += out - start;
    }
    // The bytes were validated by decodeSequence or are plain ASCII, so they are copied without
    // encoding them again.
    void raw(const char* bytes, qsizetype length, char32_t) {
        std::memcpy(room(length), bytes, size_t(length));
        size += length;
    }
};

// Discards the text, so that skipValue applies the same string checks as the reading methods
// without filling a buffer.
struct CheckSink {
    void run(const char*, const char*) {}
    void ascii(char) {}
    void code(char32_t) {}
    void raw(const char*, qsizetype, char32_t) {}
};

// Decodes one escape at p, just after its backslash; returns the byte after it, or null.
template <typename Sink> const char* decodeEscape(const char* p, const char* end, Sink& sink) {
    // The backslash may have been the last byte of the input.
    if (p == end)
        return nullptr;
    switch (*p) {
    case '"':
    case '\\':
    case '/':
        sink.ascii(*p);
        return p + 1;
    case 'b':
        sink.ascii('\b');
        return p + 1;
    case 'f':
        sink.ascii('\f');
        return p + 1;
    case 'n':
        sink.ascii('\n');
        return p + 1;
    case 'r':
        sink.ascii('\r');
        return p + 1;
    case 't':
        sink.ascii('\t');
        return p + 1;
    case 'u':
        break;
    default:
        return nullptr;
    }
    char32_t unit;
    if (!readHex4(p + 1, end, unit))
        return nullptr;
    p += 5;
    // A low surrogate is valid only as the second half of a pair, which the branch below consumes
    // together with its first half.
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return nullptr;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        char32_t low;
        // The test for six remaining bytes must come first, as it guards p[0] and p[1].
        if (end - p < 6 || p[0] != '\\' || p[1] != 'u' || !readHex4(p + 2, end, low) ||
            low < 0xDC00 || low > 0xDFFF)
            return nullptr;
        p += 6;
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    sink.code(unit);
    return p;
}

// Decodes one UTF-8 sequence of two to four bytes at p, rejecting overlong forms, surrogates and
// code points beyond U+10FFFF; returns the byte after it, or null.
template <typename Sink> const char* decodeSequence(const char* p, const char* end, Sink& sink) {
    const auto lead = static_cast<unsigned char>(*p);
    int length;
    char32_t cp;
    // Leads 0xC0 and 0xC1 could encode nothing but overlong ASCII, and those above 0xF4 go beyond
    // U+10FFFF; 0x80 to 0xBF are continuation bytes. All of them end in the null return.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return nullptr;
    }
    if (end - p < length)
        return nullptr;
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if ((b & 0xC0) != 0x80)
            return nullptr;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The lead alone does not rule out overlong forms: E0 80 AF decodes to 0x2F, below 0x800, and
    // is rejected here.
    if (length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
        return nullptr;
    if (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))
        return nullptr;
    sink.raw(p, length, cp);
    return p + length;
}

// Decodes the rest of a string from p, a byte inside it; returns its closing quote, or null.
template <typename Sink> const char* decodeRest(const char* p, const char* end, Sink& sink) {
    for (;;) {
        // The run may be empty, for instance between two escapes. Since skipPlain stops at a fixed
        // set of bytes, whatever is not a quote, backslash or control character below must be a
        // non-ASCII byte.
        const char* run = skipPlain(p, end);
        sink.run(p, run);
        p = run;
        if (p == end)
            return nullptr;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            return p;
        if (c == '\\')
            p = decodeEscape(p + 1, end, sink);
        else if (c < 0x20)
            return nullptr;
        else
            p = decodeSequence(p, end, sink);
        if (!p)
            return nullptr;
    }
}

} // namespace

// Keeps pointers into json and copies nothing, so the bytes must outlive the reader.
JsonReader::JsonReader(QByteArrayView json)
    : m_pos(json.data())
    , m_end(json.data() + json.size()) {}

JsonReader::JsonReader(QByteArrayView json, int depth)
    : JsonReader(json) {
    m_depth = depth;
}

// m_pos moves past the closing quote on success and stays where it was on failure.
template <typename Sink> bool JsonReader::decodeString(const char* from, Sink& sink) {
    const char* close = decodeRest(from, m_end, sink);
    if (!close)
        return fail();
    m_pos = close + 1;
    return true;
}

template <typename Sink, typename Plain, typename Decoded>
bool JsonReader::readQuoted(Sink sink, Plain plain, Decoded decoded) {
    if (m_failed)
        return false;
    skipSpace();
    if (!at('"'))
        return fail();
    const char* body = m_pos + 1;
    const char* p = skipPlain(body, m_end);
    if (p < m_end && *p == '"') {
        plain(body, p);
        m_pos = p + 1;
        return true;
    }
    sink.run(body, p);
    if (!decodeString(p, sink))
        return false;
    decoded(sink);
    return true;
}

bool JsonReader::readString(QString& out) {
    return readQuoted(
        Utf16Sink{m_utf16},
        [&](const char* begin, const char* end) { out = QString::fromLatin1(begin, end - begin); },
        [&](const Utf16Sink& sink) {
            out = QString(reinterpret_cast<const QChar*>(m_utf16.data()), qsizetype(sink.size));
        });
}

bool JsonReader::readUtf8(QByteArrayView& out) {
    return readQuoted(
        Utf8Sink{m_utf8},
        [&](const char* begin, const char* end) {
            out = {begin, end - begin};
        },
        [&](const Utf8Sink& sink) { out = QByteArrayView(m_utf8.constData(), sink.size); });
}

// Checks the JSON grammar by hand before converting, because from_chars alone would accept forms
// such as 01, 1. or inf.
bool JsonReader::scanNumber(double& value) {
    const char* start = m_pos;
    const char* p = m_pos;
    if (p < m_end && *p == '-')
        ++p;
    if (p == m_end)
        return fail();
    // Nothing but a point or an exponent may follow a leading zero. For 01 the scan stops after
    // the 0, and the 1 then fails as a separator in the enclosing container or in finish().
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < m_end && isDigit(*p))
            ++p;
    } else {
        return fail();
    }
    if (p < m_end && *p == '.') {
        ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    // A number must fit a double, as most readers (QJsonDocument among them) require.
    const auto [end, error] = std::from_chars(start, p, value);
    // 1e999 passes the grammar but is reported as out of range here.
    if (error != std::errc() || end != p)
        return fail();
    m_pos = p;
    return true;
}
bool JsonReader::readInt(int& out) {
    if (m_failed)
        return false;
    skipSpace();
    double value;
    if (!scanNumber(value))
        return false;
    // Judges the value, not its spelling: 1e2 and 100.0 give 100, while 1.5 fails. The range must
    // be tested before the cast, which is undefined for a double outside int. On failure out is
    // untouched, but the reader is failed for good.
    if (std::trunc(value) != value || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return fail();
    out = int(value);
    return true;
}

bool JsonReader::skipValue() {
    if (m_failed)
        return false;
    // Containers the caller has already opened count towards the limit, so the end is a return to
    // this depth, not to zero.
    const int base = m_depth;
    // Left uninitialised: an entry is written when its container opens, before it is read. Depths
    // run up to maxDepth itself, hence the extra element.
    std::array<bool, maxDepth + 1> isObject; // of each container opened here, by depth
    // Leaves the cursor after the colon, where the outer loop expects a value.
    const auto skipKey = [this] {
        QByteArrayView key;
        if (!readUtf8(key))
            return false;
        skipSpace();
        if (!at(':'))
            return fail();
        ++m_pos;
        return true;
    };
    for (;;) {
        skipSpace();
        if (m_pos == m_end)
            return fail();
        const char c = *m_pos;
        if (c == '{' || c == '[') {
            if (++m_depth > maxDepth)
                return fail();
            isObject[m_depth] = c == '{';
            ++m_pos;
            skipSpace();
            // An empty container is already a complete value, so it gives its depth back and falls
            // through to the closing loop. Otherwise the outer loop goes on to the first element.
            if (at(c == '{' ? '}' : ']')) {
                ++m_pos;
                --m_depth;
            } else {
                if (c == '{' && !skipKey())
                    return false;
                continue;
            }
        } else if (c == '"') {
            CheckSink sink;
            if (!decodeString(m_pos + 1, sink))
                return false;
        } else if (c == 't') {
            if (!literal("true"))
                return false;
        } else if (c == 'f') {
            if (!literal("false"))
                return false;
        } else if (c == 'n') {
            if (!literal("null"))
                return false;
        } else {
            // Any other byte is tried as a number, so a stray bracket or letter fails in
            // scanNumber.
            double value;
            if (!scanNumber(value))
                return false;
        }
        // A value is complete: close the containers it ends, or go on to the next element.
        for (;;) {
            // Tested before reading on, so the comma or bracket after the skipped value stays for
            // the caller's next step.
            if (m_depth == base)
                return true;
            skipSpace();
            if (m_pos == m_end)
                return fail();
            const char next = *m_pos++;
            // A comma commits to another element: in [1,] the outer loop then meets the bracket as
            // a value and fails.
            if (next == ',') {
                if (isObject[m_depth] && !skipKey())
                    return false;
                break;
            }
            if (next != (isObject[m_depth] ? '}' : ']'))
                return fail();
            --m_depth;
        }
    }
}

namespace {

// The state of an unchecked pass over JSON text: the nesting, and whether it is in a string
// (and right after a backslash there).
struct SkimState {
    qsizetype depth = 0;
    bool inString = false;
    bool escaped = false;
};

// Byte by byte; true once the nesting is back at zero, with p past the closing bracket.
bool skimBytes(const char*& p, const char* end, SkimState& state) {
    for (; p < end; ++p) {
        const char c = *p;
        if (state.inString) {
            if (state.escaped)
                state.escaped = false;
            else if (c == '\\')
                state.escaped = true;
            else if (c == '"')
                state.inString = false;
        } else if (c == '"') {
            state.inString = true;
        } else if (c == '[' || c == '{') {
            ++state.depth;
        } else if ((c == ']' || c == '}') && --state.depth == 0) {
            ++p;
            return true;
        }
    }
    return false;
}

#if defined(__SSE2__)
// One bit per byte of 64: where the byte equals c, or (with fold) equals c after | 0x20, so
// that '{' also finds '[' and '}' also finds ']'.
quint64 bitsOf(const char* p, char c, bool fold) {
    const __m128i wanted = _mm_set1_epi8(c);
    const __m128i lower = _mm_set1_epi8(fold ? 0x20 : 0);
    quint64 bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)), lower);
        bits |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)))) << (16 * i);
    }
    return bits;
}

// Each bit set where an odd number of the bits at or below it are set: inside the quotes.
quint64 prefixXor(quint64 x) {
    for (int shift = 1; shift < 64; shift *= 2)
        x ^= x << shift;
    return x;
}
#endif

} // namespace

bool JsonReader::skipContainerUnchecked(QByteArrayView& raw) {
    if (m_failed)
        return false;
    skipSpace();
    if (!at('[') && !at('{'))
        return fail();
    const char* const start = m_pos;
    const char* p = start;
    SkimState state;
#if defined(__SSE2__)
    // Sixty-four bytes at a time: the quotes give what is inside strings, and the brackets
    // outside them are only counted, unless the nesting could end within the block. A block with
    // a backslash, rare in task texts, goes byte by byte.
    while (m_end - p >= 64) {
        const quint64 backslashes = bitsOf(p, '\\', false);
        if (backslashes != 0 || state.escaped) {
            if (skimBytes(p, p + 64, state)) {
                m_pos = p;
                raw = QByteArrayView(start, m_pos - start);
                return true;
            }
            continue;
        }
        const quint64 quotes = bitsOf(p, '"', false);
        const quint64 inside = prefixXor(quotes) ^ (state.inString ? ~quint64(0) : 0);
        const quint64 opens = bitsOf(p, '{', true) & ~inside;
        const quint64 closes = bitsOf(p, '}', true) & ~inside;
        const int closed = std::popcount(closes);
        if (state.depth - closed > 0) {
            state.depth += std::popcount(opens) - closed;
        } else {
            for (quint64 brackets = opens | closes; brackets != 0; brackets &= brackets - 1) {
                const quint64 bit = brackets & -brackets;
                if (opens & bit) {
                    ++state.depth;
                } else if (--state.depth == 0) {
                    m_pos = p + std::countr_zero(bit) + 1;
                    raw = QByteArrayView(start, m_pos - start);
                    return true;
                }
            }
        }
        state.inString = (inside >> 63) != 0;
        p += 64;
    }
#endif
    if (!skimBytes(p, m_end, state))
        return fail();
    m_pos = p;
    raw = QByteArrayView(start, m_pos - start);
    return true;
}

bool JsonReader::finish() {
    if (m_failed)
        return false;
    skipSpace();
    // Leftover bytes mark the reader failed, so failed() reports them too.
    return m_pos == m_end || fail();
}

} // namespace wendle
