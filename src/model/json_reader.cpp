#include "model/json_reader.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace wendle {
namespace {

// Word-at-a-time tests over eight bytes: whether any byte is below n, or equal to c.
constexpr quint64 ones = 0x0101010101010101ull;
constexpr quint64 highBits = 0x8080808080808080ull;

quint64 anyBelow(quint64 word, quint8 n) {
    return (word - ones * n) & ~word & highBits;
}

quint64 anyEqual(quint64 word, quint8 c) {
    return anyBelow(word ^ (ones * c), 1);
}

quint64 load8(const char* p) {
    quint64 word;
    std::memcpy(&word, p, 8);
    return word;
}

// Bytes that end a string's run: the quote, the backslash and control characters; a plain run
// also ends at any non-ASCII byte.
constexpr std::array<bool, 256> makeStops(bool plain) {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[c] = c < 0x20 || c == '"' || c == '\\' || (plain && c >= 0x80);
    return stops;
}

constexpr std::array<bool, 256> plainStops = makeStops(true);
constexpr std::array<bool, 256> specialStops = makeStops(false);

// The first byte at or after p that ends a plain run (or a special run), or end. On little-endian
// machines the lowest flagged byte of a word is the first match (carries only run upwards).
template <bool plain> const char* skipRun(const char* p, const char* end) {
    while (end - p >= 8) {
        const quint64 word = load8(p);
        quint64 found = anyBelow(word, 0x20) | anyEqual(word, '"') | anyEqual(word, '\\');
        if constexpr (plain)
            found |= word & highBits;
        if (found) {
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(found) / 8;
            break;
        }
        p += 8;
    }
    const std::array<bool, 256>& stops = plain ? plainStops : specialStops;
    while (p < end && !stops[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

const char* skipPlain(const char* p, const char* end) {
    return skipRun<true>(p, end);
}

const char* skipToSpecial(const char* p, const char* end) {
    return skipRun<false>(p, end);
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

struct Utf16Sink {
    char16_t* out;
    void run(const char* p, const char* end) {
        while (p < end)
            *out++ = char16_t(*p++);
    }
    void ascii(char c) { *out++ = char16_t(c); }
    void code(char32_t cp) {
        if (cp < 0x10000) {
            *out++ = char16_t(cp);
        } else {
            *out++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    void raw(const char*, int, char32_t cp) { code(cp); }
};

struct Utf8Sink {
    char* out;
    void run(const char* p, const char* end) {
        std::memcpy(out, p, size_t(end - p));
        out += end - p;
    }
    void ascii(char c) { *out++ = c; }
    void code(char32_t cp) {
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
    }
    void raw(const char* bytes, int length, char32_t) {
        std::memcpy(out, bytes, size_t(length));
        out += length;
    }
};

struct CheckSink {
    void run(const char*, const char*) {}
    void ascii(char) {}
    void code(char32_t) {}
    void raw(const char*, int, char32_t) {}
};

// Decodes the bytes between the quotes of a string. The caller has checked that no raw control
// character occurs and that a byte follows every backslash. Each sink writes at most as many
// units as it reads bytes, so a buffer of the input's length is enough.
template <typename Sink> bool decodeBody(const char* p, const char* end, Sink& sink) {
    while (p < end) {
        const char* run = skipPlain(p, end);
        sink.run(p, run);
        p = run;
        if (p == end)
            break;
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            const char escape = p[1];
            p += 2;
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                sink.ascii(escape);
                continue;
            case 'b':
                sink.ascii('\b');
                continue;
            case 'f':
                sink.ascii('\f');
                continue;
            case 'n':
                sink.ascii('\n');
                continue;
            case 'r':
                sink.ascii('\r');
                continue;
            case 't':
                sink.ascii('\t');
                continue;
            case 'u':
                break;
            default:
                return false;
            }
            char32_t unit;
            if (!readHex4(p, end, unit))
                return false;
            p += 4;
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                char32_t low;
                if (end - p < 6 || p[0] != '\\' || p[1] != 'u' || !readHex4(p + 2, end, low) ||
                    low < 0xDC00 || low > 0xDFFF)
                    return false;
                p += 6;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            sink.code(unit);
            continue;
        }
        int length;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            const auto b = static_cast<unsigned char>(p[i]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
            return false;
        if (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            return false;
        sink.raw(p, length, cp);
        p += length;
    }
    return true;
}

} // namespace

JsonReader::JsonReader(QByteArrayView json)
    : m_pos(json.data())
    , m_end(json.data() + json.size()) {}

// Finds the closing quote of the string at m_pos. simple: the body is plain ASCII without
// escapes and needs no further checks.
bool JsonReader::scanString(bool& simple, const char*& close) {
    const char* p = skipPlain(m_pos + 1, m_end);
    if (p < m_end && *p == '"') {
        simple = true;
        close = p;
        return true;
    }
    simple = false;
    for (;;) {
        p = skipToSpecial(p, m_end);
        if (p == m_end || static_cast<unsigned char>(*p) < 0x20)
            return fail();
        if (*p == '"') {
            close = p;
            return true;
        }
        if (m_end - p < 2)
            return fail();
        p += 2;
    }
}

bool JsonReader::scanNumber(bool& integral) {
    const char* p = m_pos;
    if (p < m_end && *p == '-')
        ++p;
    if (p == m_end)
        return fail();
    if (*p == '0') {
        ++p;
    } else if (*p >= '1' && *p <= '9') {
        while (p < m_end && isDigit(*p))
            ++p;
    } else {
        return fail();
    }
    integral = true;
    if (p < m_end && *p == '.') {
        ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
        integral = false;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
        integral = false;
    }
    m_pos = p;
    return true;
}

bool JsonReader::readString(QString& out) {
    if (m_failed)
        return false;
    skipSpace();
    if (!at('"'))
        return fail();
    bool simple;
    const char* close;
    if (!scanString(simple, close))
        return false;
    const char* body = m_pos + 1;
    if (simple) {
        out = QString::fromLatin1(body, close - body);
    } else {
        QString text(close - body, Qt::Uninitialized);
        char16_t* begin = reinterpret_cast<char16_t*>(text.data());
        Utf16Sink sink{begin};
        if (!decodeBody(body, close, sink))
            return fail();
        text.truncate(sink.out - begin);
        out = std::move(text);
    }
    m_pos = close + 1;
    return true;
}

bool JsonReader::readUtf8(QByteArrayView& out) {
    if (m_failed)
        return false;
    skipSpace();
    if (!at('"'))
        return fail();
    bool simple;
    const char* close;
    if (!scanString(simple, close))
        return false;
    const char* body = m_pos + 1;
    if (simple) {
        out = QByteArrayView(body, close - body);
    } else {
        m_scratch.resize(close - body);
        Utf8Sink sink{m_scratch.data()};
        if (!decodeBody(body, close, sink))
            return fail();
        out = QByteArrayView(m_scratch.constData(), sink.out - m_scratch.constData());
    }
    m_pos = close + 1;
    return true;
}

bool JsonReader::readInt(int& out) {
    if (m_failed)
        return false;
    skipSpace();
    const char* start = m_pos;
    bool integral;
    if (!scanNumber(integral))
        return false;
    if (integral) {
        long long value;
        const auto [end, error] = std::from_chars(start, m_pos, value);
        if (error != std::errc() || end != m_pos || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return fail();
        out = int(value);
        return true;
    }
    double value;
    const auto [end, error] = std::from_chars(start, m_pos, value);
    if (error != std::errc() || end != m_pos || std::trunc(value) != value ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fail();
    out = int(value);
    return true;
}

bool JsonReader::skipValue() {
    if (m_failed)
        return false;
    const int base = m_depth;
    std::array<bool, maxDepth + 1> isObject; // of each container opened here, by depth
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
            if (at(c == '{' ? '}' : ']')) {
                ++m_pos;
                --m_depth;
            } else {
                if (c == '{' && !skipKey())
                    return false;
                continue;
            }
        } else if (c == '"') {
            bool simple;
            const char* close;
            if (!scanString(simple, close))
                return false;
            CheckSink sink;
            if (!simple && !decodeBody(m_pos + 1, close, sink))
                return fail();
            m_pos = close + 1;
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
            bool integral;
            if (!scanNumber(integral))
                return false;
        }
        // A value is complete: close the containers it ends, or go on to the next element.
        for (;;) {
            if (m_depth == base)
                return true;
            skipSpace();
            if (m_pos == m_end)
                return fail();
            const char next = *m_pos++;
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

bool JsonReader::finish() {
    if (m_failed)
        return false;
    skipSpace();
    return m_pos == m_end || fail();
}

} // namespace wendle
