#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace wendle {

// A strict pull reader of RFC 8259 JSON in UTF-8, for decoding straight into records without
// building a tree. Invalid UTF-8, lone surrogate escapes, raw control characters in strings,
// malformed numbers and nesting deeper than maxDepth are errors. The first error leaves the
// reader failed; every later call fails too. Skipping a value does not recurse, and every input
// is read in linear time.
class JsonReader {
public:
    enum class Step { Next, End, Error };
    enum class Kind { null, boolean, number, string, array, object, invalid };
    static constexpr int maxDepth = 256;

    explicit JsonReader(QByteArrayView json);

    bool failed() const { return m_failed; }

    // The kind of the next value, judged by its first byte.
    Kind peek();
    // True, and consumes it, when the next value is null.
    bool takeNull();
    bool readBool(bool& out);
    bool readString(QString& out);
    // The unescaped UTF-8 bytes of a string; valid until the next read.
    bool readUtf8(QByteArrayView& out);
    // A number with an integral value within int.
    bool readInt(int& out);
    bool skipValue();

    bool beginObject();
    // Moves to the next member: Next with its key (the reader then stands at its value), End
    // after the closing brace.
    Step nextMember(QByteArrayView& key);
    bool beginArray();
    Step nextElement();

    // Only whitespace is left.
    bool finish();

private:
    bool fail() {
        m_failed = true;
        return false;
    }
    Step failStep();
    void skipSpace() {
        while (m_pos < m_end &&
               (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
            ++m_pos;
    }
    bool at(char c) const { return m_pos < m_end && *m_pos == c; }
    bool literal(QByteArrayView word);
    bool scanString(bool& simple, const char*& close);
    bool scanNumber(bool& integral);

    const char* m_pos;
    const char* m_end;
    int m_depth = 0;
    bool m_opened = false; // a container was just opened: no comma before its first element
    bool m_failed = false;
    QByteArray m_scratch;
};

} // namespace wendle
