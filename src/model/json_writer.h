#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QUuid>

#include <cstring>

namespace wendle {

// Appends compact JSON to a growing buffer. Strings are escaped as RFC 8259 requires (the quote,
// the backslash and control characters) and otherwise written as UTF-8; a lone surrogate, which
// has no UTF-8 form, is written as U+FFFD.
class JsonWriter {
public:
    void reserve(qsizetype bytes) { ensure(bytes); }

    // Punctuation, keys and pre-encoded JSON, copied as they are.
    void raw(QByteArrayView bytes) {
        ensure(bytes.size());
        std::memcpy(m_buffer.data() + m_size, bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
    }
    void raw(char c) {
        ensure(1);
        m_buffer.data()[m_size++] = c;
    }

    void string(QStringView text);
    void boolean(bool value) { raw(value ? QByteArrayView("true") : QByteArrayView("false")); }
    void integer(int value);
    // The quoted, upper-case canonical form of an identifier.
    void taskId(const QUuid& id);

    qsizetype size() const { return m_size; }
    QByteArray take();

private:
    void ensure(qsizetype bytes) {
        if (m_buffer.size() - m_size < bytes)
            grow(bytes);
    }
    void grow(qsizetype bytes);

    QByteArray m_buffer; // its size is the capacity in use; m_size bytes are written
    qsizetype m_size = 0;
};

} // namespace wendle
