#pragma once

// Damaged and hostile day files, shared by the tests and the benchmarks. The ones with a size
// take it in bytes (roughly), so the benchmarks can double it.

#include "model/day_file_codec.h"

#include <QDate>

#include <functional>

namespace wendle::test {

inline const QByteArray hostileId = "6F1C2A9E-55B0-4C1D-9A7E-0D3B8C2F4A11";

inline QByteArray taskJson(const QByteArray& text) {
    return R"({"id":")" + hostileId + R"(","text":")" + text + R"("})";
}

inline QByteArray dayJson(const QByteArray& date, const QByteArray& items) {
    return R"({"version":1,"date":")" + date + R"(","items":[)" + items + "]}";
}

// A real day file with a year of archive, accents and notes.
inline QByteArray yearOfArchiveJson() {
    DayFile file;
    file.version = 1;
    file.date = QStringLiteral("2026-06-15");
    TodoItem cafe = TodoItem::make(QStringLiteral("Zoë’s café ☕"), {QStringLiteral("mit Müller")});
    file.items = {TodoItem::make(QStringLiteral("Call the bank")), cafe};
    Archive archive;
    QDate day(2026, 6, 14);
    for (int i = 0; i < 365; ++i, day = day.addDays(-1)) {
        const QString text = QStringLiteral("Ångström déjà-vu %1").arg(i);
        archive.append({day.toString(QStringLiteral("yyyy-MM-dd")),
                        {{TaskId::createUuid(), text, i % 4 != 0, {}}}});
    }
    file.archive = archive;
    file.tomorrow = TodoList{TodoItem::make(QStringLiteral("Pick up the suit"))};
    file.scheduled = ScheduledList{{TaskId::createUuid(), QStringLiteral("2026-07-01"),
                                    TodoItem::make(QStringLiteral("Pay"))}};
    return encodeDayFile(file);
}

inline QByteArray openArrays(qsizetype depth) {
    return QByteArray(depth, '[');
}

inline QByteArray openArraysInItems(qsizetype depth) {
    return R"({"date":"2026-06-15","items":)" + QByteArray(depth, '[');
}

inline QByteArray openObjects(qsizetype depth) {
    QByteArray bytes = R"({"date":"2026-06-15","items":[],"x":)";
    bytes.reserve(bytes.size() + depth * 5);
    for (qsizetype i = 0; i < depth; ++i)
        bytes += R"({"a":)";
    return bytes;
}

// A task whose text is size bytes long.
inline QByteArray hugeText(qsizetype size) {
    return dayJson("2026-06-15", taskJson(QByteArray(size, 'x')));
}

inline QByteArray unterminatedText(qsizetype size) {
    return R"({"date":"2026-06-15","items":[{"id":")" + hostileId + R"(","text":")" +
           QByteArray(size, 'x');
}

inline QByteArray unterminatedEscapes(qsizetype size) {
    QByteArray escapes;
    escapes.reserve(size + 8);
    while (escapes.size() < size)
        escapes += "\\u00e9\\n";
    return R"({"date":"2026-06-15","items":[{"id":")" + hostileId + R"(","text":")" + escapes;
}

// A complete day file with an unknown key of size bytes.
inline QByteArray hugeKey(qsizetype size) {
    return R"({"date":"2026-06-15","items":[],")" + QByteArray(size, 'k') + R"(":1})";
}

inline QByteArray hugeNumber(qsizetype digits) {
    return R"({"version":1)" + QByteArray(digits, '9') + R"(,"date":"2026-06-15","items":[]})";
}

struct HostileFile {
    const char* name;
    // Each one says it returns QByteArray: a lambda left to deduce would return a string
    // builder that refers to its own temporaries.
    std::function<QByteArray()> bytes;
};

// Day files that must not decode.
inline QList<HostileFile> undecodableDayFiles() {
    constexpr qsizetype mb50 = 50 * 1024 * 1024;
    const auto cutAt = [](double fraction) {
        return [fraction]() -> QByteArray {
            const QByteArray whole = yearOfArchiveJson();
            return whole.left(qsizetype(double(whole.size()) * fraction));
        };
    };
    return {
        {"empty", []() -> QByteArray { return QByteArray(); }},
        {"truncated after one byte", cutAt(0.00001)},
        {"truncated in the middle", cutAt(0.5)},
        {"truncated before the last brace",
         []() -> QByteArray { return yearOfArchiveJson().chopped(1); }},
        {"truncated inside a character",
         []() -> QByteArray {
             const QByteArray whole = yearOfArchiveJson();
             return whole.left(whole.indexOf("\xC3\xA9") + 1); // half of an é
         }},
        {"invalid UTF-8 byte",
         []() -> QByteArray { return dayJson("2026-06-15", taskJson("caf\xE9")); }},
        {"overlong UTF-8",
         []() -> QByteArray { return dayJson("2026-06-15", taskJson("\xC0\xAF")); }},
        {"surrogate encoded in UTF-8",
         []() -> QByteArray { return dayJson("2026-06-15", taskJson("\xED\xA0\x80")); }},
        {"lone surrogate escape",
         []() -> QByteArray { return dayJson("2026-06-15", taskJson("\\uD800")); }},
        {"byte order mark",
         []() -> QByteArray { return "\xEF\xBB\xBF" + dayJson("2026-06-15", {}); }},
        {"NUL inside a text",
         []() -> QByteArray {
             QByteArray bytes = dayJson("2026-06-15", taskJson("ab"));
             bytes[bytes.indexOf("ab") + 1] = '\0';
             return bytes;
         }},
        {"a million [", []() -> QByteArray { return openArrays(1000000); }},
        {"a million [ as the items", []() -> QByteArray { return openArraysInItems(1000000); }},
        {"a million nested objects", []() -> QByteArray { return openObjects(1000000); }},
        {"a 50 MB text, unterminated", [=]() -> QByteArray { return unterminatedText(mb50); }},
        {"50 MB of escapes, unterminated",
         [=]() -> QByteArray { return unterminatedEscapes(mb50); }},
        {"a duplicate key of the wrong type",
         []() -> QByteArray {
             return QByteArray(R"({"date":"2026-06-15","items":[],"items":{}})");
         }},
        {"a number for the text",
         []() -> QByteArray {
             return dayJson("2026-06-15", R"({"id":")" + hostileId + R"(","text":5})");
         }},
        {"a number for the id",
         []() -> QByteArray { return dayJson("2026-06-15", R"({"id":12,"text":"Gym"})"); }},
        {"a number for a note",
         []() -> QByteArray {
             return dayJson("2026-06-15",
                            R"({"id":")" + hostileId + R"(","text":"Gym","notes":[1]})");
         }},
        {"a number for the date",
         []() -> QByteArray { return QByteArray(R"({"date":20260615,"items":[]})"); }},
        {"null for the date",
         []() -> QByteArray { return QByteArray(R"({"date":null,"items":[]})"); }},
        {"no date", []() -> QByteArray { return QByteArray(R"({"items":[]})"); }},
        {"an array", []() -> QByteArray { return "[" + taskJson("Gym") + "]"; }},
        {"two documents",
         []() -> QByteArray { return dayJson("2026-06-15", {}) + dayJson("2026-06-15", {}); }},
        {"a 100,000-digit number", []() -> QByteArray { return hugeNumber(100000); }},
    };
}

// A day file whose "items" key comes twice, with tasks named first and second.
inline QByteArray duplicateItems(const QByteArray& first, const QByteArray& second) {
    return R"({"date":"2026-06-15","items":[)" + taskJson(first) + R"(],"items":[)" +
           taskJson(second) + "]}";
}

} // namespace wendle::test
