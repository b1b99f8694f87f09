#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <vector>

namespace wendle {

// A strict pull reader of RFC 8259 JSON in UTF-8, for decoding straight into records without
// building a tree. Invalid UTF-8, lone surrogate escapes, raw control characters in strings,
// malformed numbers, numbers beyond the range of a double and nesting deeper than maxDepth are
// errors. The first error leaves the reader failed; every later call fails too. Skipping a value
// does not recurse, and every input is read in linear time.
class JsonReader {
public:
    enum class Step { Next, End, Error };
    enum class Kind { null, boolean, number, string, array, object, invalid };
    static constexpr int maxDepth = 256;

    explicit JsonReader(QByteArrayView json);
    // For a part of a document cut out where it stood this deep: the nesting limit still counts
    // from the document's top.
    JsonReader(QByteArrayView json, int depth);

    bool failed() const { return m_failed; }

    // The kind of the next value, judged by its first byte.
    Kind peek() {
        if (m_failed)
            return Kind::invalid;
        skipSpace();
        if (m_pos == m_end)
            return Kind::invalid;
        switch (*m_pos) {
        case 'n':
            return Kind::null;
        case 't':
        case 'f':
            return Kind::boolean;
        case '"':
            return Kind::string;
        case '[':
            return Kind::array;
        case '{':
            return Kind::object;
        default:
            return *m_pos == '-' || (*m_pos >= '0' && *m_pos <= '9') ? Kind::number : Kind::invalid;
        }
    }

    // True, and consumes it, when the next value is null.
    bool takeNull() {
        if (m_failed)
            return false;
        skipSpace();
        return at('n') && literal("null");
    }

    bool readBool(bool& out) {
        if (m_failed)
            return false;
        skipSpace();
        out = at('t');
        if (out)
            return literal("true");
        return at('f') ? literal("false") : fail();
    }

    bool readString(QString& out);
    // The unescaped UTF-8 bytes of a string; valid until the next read.
    bool readUtf8(QByteArrayView& out);
    // For values of a fixed form, such as identifiers: when the next value is a quote, length
    // bytes and a quote, gives those bytes unchecked and consumes nothing. Only if the caller
    // finds them free of quotes, backslashes, control characters and non-ASCII bytes may it take
    // them with consumeQuoted(); otherwise it reads the value as usual.
    bool peekQuoted(qsizetype length, QByteArrayView& raw) {
        if (m_failed)
            return false;
        skipSpace();
        if (m_end - m_pos < length + 2 || m_pos[0] != '"' || m_pos[length + 1] != '"')
            return false;
        raw = QByteArrayView(m_pos + 1, length);
        return true;
    }
    void consumeQuoted(qsizetype length) { m_pos += length + 2; }
    // A number with an integral value within int.
    bool readInt(int& out);
    bool skipValue();
    // Moves past the array or object at the reader and gives its bytes, brackets included,
    // looking at nothing but brackets, quotes and backslashes: several times faster than
    // skipValue, for a part that is read strictly later. Fails only when the value is no
    // container or never ends.
    bool skipContainerUnchecked(QByteArrayView& raw);

    bool beginObject() { return open('{'); }
    // Moves to the next member: Next with its key (the reader then stands at its value), End
    // after the closing brace. A plain key that the caller expects is matched at once.
    Step nextMember(QByteArrayView& key, QByteArrayView expected = {}) {
        const Step step = next('}');
        if (step != Step::Next)
            return step;
        const qsizetype n = expected.size();
        if (n > 0 && m_end - m_pos >= n + 3 && m_pos[0] == '"' && m_pos[n + 1] == '"' &&
            m_pos[n + 2] == ':' && std::memcmp(m_pos + 1, expected.data(), size_t(n)) == 0) {
            key = expected;
            m_pos += n + 3;
            return Step::Next;
        }
        if (!readUtf8(key))
            return Step::Error;
        skipSpace();
        if (!at(':'))
            return failStep();
        ++m_pos;
        return Step::Next;
    }
    bool beginArray() { return open('['); }
    Step nextElement() { return next(']'); }

    // Only whitespace is left.
    bool finish();

private:
    bool fail() {
        m_failed = true;
        return false;
    }
    Step failStep() {
        m_failed = true;
        return Step::Error;
    }
    // Compact JSON has no whitespace, so the first test nearly always settles it.
    static bool isSpace(char c) {
        return static_cast<unsigned char>(c) <= ' ' &&
               (c == ' ' || c == '\n' || c == '\r' || c == '\t');
    }
    void skipSpace() {
        while (m_pos < m_end && isSpace(*m_pos))
            ++m_pos;
    }
    bool at(char c) const { return m_pos < m_end && *m_pos == c; }
    template <size_t N> bool literal(const char (&word)[N]) {
        if (m_end - m_pos < qsizetype(N - 1) || std::memcmp(m_pos, word, N - 1) != 0)
            return fail();
        m_pos += N - 1;
        return true;
    }
    bool open(char bracket) {
        if (m_failed)
            return false;
        skipSpace();
        if (!at(bracket) || m_depth == maxDepth)
            return fail();
        ++m_pos;
        ++m_depth;
        m_opened = true;
        return true;
    }
    // Past the comma before the next element, or past the closing bracket.
    Step next(char close) {
        if (m_failed)
            return Step::Error;
        skipSpace();
        if (at(close)) {
            ++m_pos;
            --m_depth;
            m_opened = false;
            return Step::End;
        }
        if (!m_opened) {
            if (!at(','))
                return failStep();
            ++m_pos;
        }
        m_opened = false;
        return Step::Next;
    }
    // Decodes the rest of the string whose opening quote is at m_pos, from a byte inside it, and
    // moves past its closing quote.
    template <typename Sink> bool decodeString(const char* from, Sink& sink);
    // A string value: plain(begin, end) takes the text between the quotes when it is plain
    // ASCII; any other is decoded into sink, and decoded(sink) takes the result.
    template <typename Sink, typename Plain, typename Decoded>
    bool readQuoted(Sink sink, Plain plain, Decoded decoded);
    bool scanNumber(double& value);

    const char* m_pos;
    const char* m_end;
    int m_depth = 0;
    bool m_opened = false; // a container was just opened: no comma before its first element
    bool m_failed = false;
    std::vector<char16_t> m_utf16; // reused buffers for strings with escapes or non-ASCII text
    QByteArray m_utf8;
};

} // namespace wendle
