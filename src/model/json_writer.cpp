/*
 * Encodes values into m_buffer, whose size is the room available while m_size marks the end of
 * what is written. Each method first reserves the longest output it can need, then writes through
 * a raw pointer and moves m_size. take() cuts off the unused room and hands the buffer over.
 */
#include "model/json_writer.h"

#include <algorithm>
#include <charconv>

namespace wendle {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// Fills the digits from the last to the first and returns the position after them. Bits beyond the
// given digits are dropped: 0x1F with four digits gives 001F.
char* writeHex(char* out, unsigned value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = hexDigits[value & 0xF];
        value >>= 4;
    }
    return out + digits;
}

char* writeEscape(char* out, char16_t c) {
    *out++ = '\\';
    switch (c) {
    case '"':
        *out++ = '"';
        break;
    case '\\':
        *out++ = '\\';
        break;
    case '\b':
        *out++ = 'b';
        break;
    case '\f':
        *out++ = 'f';
        break;
    case '\n':
        *out++ = 'n';
        break;
    case '\r':
        *out++ = 'r';
        break;
    case '\t':
        *out++ = 't';
        break;
    default:
        *out++ = 'u';
        out = writeHex(out, c, 4);
    }
    return out;
}

} // namespace

void JsonWriter::grow(qsizetype bytes) {
    // A first reservation is taken exactly, so that a document of known size carries no slack.
    if (m_buffer.isEmpty())
        m_buffer = QByteArray(std::max<qsizetype>(bytes, 256), Qt::Uninitialized);
    else
        m_buffer.resize(std::max(m_buffer.size() * 2, m_size + bytes));
}

void JsonWriter::string(QStringView text) {
    // The longest form of one UTF-16 unit is a six-byte \u escape.
    ensure(text.size() * 6 + 2);
    // Taken after ensure(), which may move the buffer; nothing below reallocates, so it holds to
    // the end.
    char* out = m_buffer.data() + m_size;
    *out++ = '"';
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\')
                out = writeEscape(out, c);
            else
                *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            // Takes the second unit as well. 0xD83D 0xDE00 gives 0x1F600, written as F0 9F 98 80.
            const char32_t cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (*p++ - 0xDC00);
            *out++ = char(0xF0 | (cp >> 18));
            *out++ = char(0x80 | ((cp >> 12) & 0x3F));
            *out++ = char(0x80 | ((cp >> 6) & 0x3F));
            *out++ = char(0x80 | (cp & 0x3F));
        } else {
            // An unpaired surrogate becomes U+FFFD, the bytes EF BF BD.
            const char16_t unit = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            *out++ = char(0xE0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        }
    }
    *out++ = '"';
    m_size = out - m_buffer.data();
}

void JsonWriter::integer(int value) {
    char digits[16];
    // The longest 32-bit value, -2147483648, takes 11 characters. to_chars adds no terminator, so
    // the length comes from result.ptr.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    raw(QByteArrayView(digits, result.ptr - digits));
}

void JsonWriter::taskId(const QUuid& id) {
    // 32 digits, four hyphens and two quotes.
    ensure(38);
    char* out = m_buffer.data() + m_size;
    *out++ = '"';
    out = writeHex(out, id.data1, 8);
    *out++ = '-';
    out = writeHex(out, id.data2, 4);
    *out++ = '-';
    out = writeHex(out, id.data3, 4);
    *out++ = '-';
    out = writeHex(out, id.data4[0], 2);
    out = writeHex(out, id.data4[1], 2);
    *out++ = '-';
    for (int i = 2; i < 8; ++i)
        out = writeHex(out, id.data4[i], 2);
    *out++ = '"';
    m_size = out - m_buffer.data();
}

QByteArray JsonWriter::take() {
    m_buffer.truncate(m_size);
    // The buffer is given away, so the count must restart with it.
    m_size = 0;
    return std::move(m_buffer);
}

} // namespace wendle
