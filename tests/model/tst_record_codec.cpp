#include "codec_test_support.h"

#include <QTest>

using namespace wendle;

namespace {

const QByteArray lowerId = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
const QByteArray upperId = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
const TaskId theId = QUuid::fromString(QLatin1StringView(upperId));

// A task object with the given id and "Buy milk", then the extra members.
QByteArray task(const QByteArray& members, const QByteArray& id = lowerId) {
    QByteArray json = "{\"id\":\"" + id + "\",\"text\":\"Buy milk\"";
    if (!members.isEmpty())
        json += ',' + members;
    return json + '}';
}

template <typename Change> TodoItem taskWith(Change change) {
    TodoItem item;
    item.id = theId;
    item.text = QStringLiteral("Buy milk");
    change(item);
    return item;
}

TodoItem plainTask() {
    return taskWith([](TodoItem&) {});
}

template <typename Change> ArchivedItem entryWith(Change change) {
    ArchivedItem item;
    item.id = theId;
    item.text = QStringLiteral("Buy milk");
    change(item);
    return item;
}

} // namespace

class RecordCodecTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldDecodeTask_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<TodoItem>("expected");

        QTest::newRow("only id and text") << task({}) << plainTask();
        QTest::newRow("every field set")
            << task("\"done\":true,\"repeats\":true,\"pinnedTop\":true,\"schedule\":\"weekdays\","
                    "\"highlighted\":true,\"notes\":[\"a\",\"b\"],\"clearedToday\":true")
            << taskWith([](TodoItem& t) {
                   t.done = t.repeats = t.pinnedTop = t.highlighted = t.clearedToday = true;
                   t.schedule = Schedule::weekdays;
                   t.notes = QStringList{QStringLiteral("a"), QStringLiteral("b")};
               });
        QTest::newRow("pinned sets repeats, not pinnedTop")
            << task("\"pinned\":true") << taskWith([](TodoItem& t) { t.repeats = true; });
        QTest::newRow("present repeats wins over pinned")
            << task("\"repeats\":false,\"pinned\":true") << plainTask();
        QTest::newRow("repeats after pinned still wins")
            << task("\"pinned\":true,\"repeats\":false") << plainTask();
        QTest::newRow("null repeats falls back to pinned")
            << task("\"repeats\":null,\"pinned\":true")
            << taskWith([](TodoItem& t) { t.repeats = true; });
        QTest::newRow("pinned of another type is unused beside repeats")
            << task("\"repeats\":true,\"pinned\":\"yes\"")
            << taskWith([](TodoItem& t) { t.repeats = true; });
        QTest::newRow("note gives one note")
            << task("\"note\":\"milk\"")
            << taskWith([](TodoItem& t) { t.notes = QStringList{QStringLiteral("milk")}; });
        QTest::newRow("empty note gives no notes") << task("\"note\":\"\"") << plainTask();
        QTest::newRow("empty notes win over note")
            << task("\"notes\":[],\"note\":\"milk\"") << plainTask();
        QTest::newRow("null notes fall back to note")
            << task("\"notes\":null,\"note\":\"milk\"")
            << taskWith([](TodoItem& t) { t.notes = QStringList{QStringLiteral("milk")}; });
        QTest::newRow("note of another type gives no notes")
            << task("\"note\":[\"milk\"]") << plainTask();
        QTest::newRow("null optional keys read as their defaults")
            << task("\"done\":null,\"repeats\":null,\"pinnedTop\":null,\"schedule\":null,"
                    "\"highlighted\":null,\"notes\":null,\"clearedToday\":null,\"note\":null")
            << plainTask();
        QTest::newRow("upper-case id") << task({}, upperId) << plainTask();
        QTest::newRow("mixed-case id")
            << task({}, "0F1e2D3c-4b5A-6978-8796-a5B4c3D2e1F0") << plainTask();
        QTest::newRow("unknown keys are skipped")
            << task("\"colour\":{\"a\":[1,-2.5e3,true,null,{\"b\":\"\\u00e9\"}],\"c\":{}},"
                    "\"z\":[],\"pinnedtop\":true")
            << plainTask();
        QTest::newRow("last duplicate wins")
            << task("\"done\":true,\"done\":false,\"text\":\"Buy bread\",\"notes\":[\"x\"],"
                    "\"notes\":null")
            << taskWith([](TodoItem& t) { t.text = QStringLiteral("Buy bread"); });
        QTest::newRow("escaped key")
            << task("\"\\u0064one\":true") << taskWith([](TodoItem& t) { t.done = true; });
        QTest::newRow("any key order")
            << QByteArray("{\"clearedToday\":true,\"text\":\"Buy milk\",\"id\":\"" + lowerId +
                          "\"}")
            << taskWith([](TodoItem& t) { t.clearedToday = true; });
        QTest::newRow("whitespace between tokens")
            << QByteArray(" \t{\r\n\"id\" : \"" + lowerId + "\" ,\n\"text\":\t\"Buy milk\" }\n")
            << plainTask();
        QTest::newRow("escapes and non-ASCII text")
            << QByteArray("{\"id\":\"" + lowerId +
                          "\",\"text\":\"\\\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t \\u00e9 \xc3\xa9 "
                          "\\ud83d\\ude00 \xf0\x9f\x98\x80 \\u0000\\u20AC\"}")
            << taskWith([](TodoItem& t) {
                   t.text = QStringLiteral("\"q\" \\ / \b\f\n\r\t é é 😀 😀 ") + QChar(0) +
                            QStringLiteral("€");
               });
    }

    void shouldDecodeTask() {
        QFETCH(QByteArray, json);
        QFETCH(TodoItem, expected);
        const std::optional<TodoItem> decoded = decodeTodoItem(json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, expected);
    }

    void shouldRejectTask_data() {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("missing id") << QByteArray("{\"text\":\"Buy milk\"}");
        QTest::newRow("missing text") << QByteArray("{\"id\":\"" + lowerId + "\"}");
        QTest::newRow("null id") << QByteArray("{\"id\":null,\"text\":\"Buy milk\"}");
        QTest::newRow("null text") << QByteArray("{\"id\":\"" + lowerId + "\",\"text\":null}");
        QTest::newRow("numeric text") << QByteArray("{\"id\":\"" + lowerId + "\",\"text\":5}");
        QTest::newRow("numeric id") << QByteArray("{\"id\":5,\"text\":\"Buy milk\"}");
        QTest::newRow("empty id") << task({}, "");
        QTest::newRow("id one digit short") << task({}, lowerId.chopped(1));
        QTest::newRow("id one digit long") << task({}, lowerId + '0');
        QTest::newRow("id in braces") << task({}, '{' + lowerId + '}');
        QTest::newRow("id with a non-hex digit")
            << task({}, "0g1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
        QTest::newRow("id without hyphens") << task({}, "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        QTest::newRow("id with a moved hyphen") << task({}, "0f1e2d3-c4b5a-6978-8796-a5b4c3d2e1f0");
        QTest::newRow("id with a space") << task({}, ' ' + lowerId.chopped(1));
        QTest::newRow("unknown schedule") << task("\"schedule\":\"monthly\"");
        QTest::newRow("schedule in another case") << task("\"schedule\":\"Weekdays\"");
        QTest::newRow("empty schedule") << task("\"schedule\":\"\"");
        QTest::newRow("numeric schedule") << task("\"schedule\":1");
        QTest::newRow("flag as text") << task("\"done\":\"true\"");
        QTest::newRow("flag as number") << task("\"done\":1");
        QTest::newRow("notes as text") << task("\"notes\":\"milk\"");
        QTest::newRow("number among notes") << task("\"notes\":[\"a\",1]");
        QTest::newRow("null among notes") << task("\"notes\":[null]");
        QTest::newRow("pinned of another type without repeats") << task("\"pinned\":\"yes\"");
        QTest::newRow("earlier duplicate of the wrong type") << task("\"done\":1,\"done\":true");
        QTest::newRow("not an object") << QByteArray("[\"" + lowerId + "\"]");
    }

    void shouldRejectTask() {
        QFETCH(QByteArray, json);
        QVERIFY(!decodeTodoItem(json));
    }

    void shouldDecodeArchivedItem_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ArchivedItem>("expected");

        QTest::newRow("without completed reads as not completed")
            << task({}) << entryWith([](ArchivedItem&) {});
        QTest::newRow("completed")
            << task("\"completed\":true,\"notes\":[\"a\"]") << entryWith([](ArchivedItem& a) {
                   a.completed = true;
                   a.notes = QStringList{QStringLiteral("a")};
               });
        QTest::newRow("null completed")
            << task("\"completed\":null") << entryWith([](ArchivedItem&) {});
        QTest::newRow("note gives one note")
            << task("\"note\":\"milk\"")
            << entryWith([](auto& a) { a.notes = QStringList{QStringLiteral("milk")}; });
        QTest::newRow("empty notes win over note")
            << task("\"note\":\"milk\",\"notes\":[]") << entryWith([](ArchivedItem&) {});
        QTest::newRow("task keys are unknown here")
            << task("\"done\":5,\"schedule\":\"monthly\"") << entryWith([](ArchivedItem&) {});
    }

    void shouldDecodeArchivedItem() {
        QFETCH(QByteArray, json);
        QFETCH(ArchivedItem, expected);
        const std::optional<ArchivedItem> decoded = decodeArchivedItem(json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, expected);
    }

    void shouldRejectContainerRecords_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("json");

        const QByteArray entry = task("\"completed\":true");
        const QByteArray scheduledStart = "{\"id\":\"" + lowerId + "\",\"date\":\"2026-06-20\"";
        QTest::newRow("entry without id")
            << QByteArray("entry") << QByteArray("{\"text\":\"x\",\"completed\":true}");
        QTest::newRow("entry with completed as text")
            << QByteArray("entry") << task("\"completed\":\"yes\"");
        QTest::newRow("day without items")
            << QByteArray("day") << QByteArray("{\"date\":\"2026-06-14\"}");
        QTest::newRow("day with null items")
            << QByteArray("day") << QByteArray("{\"date\":\"2026-06-14\",\"items\":null}");
        QTest::newRow("day without date")
            << QByteArray("day") << QByteArray("{\"items\":[" + entry + "]}");
        QTest::newRow("day with a numeric date")
            << QByteArray("day") << QByteArray("{\"date\":20260614,\"items\":[]}");
        QTest::newRow("day with one bad entry")
            << QByteArray("day")
            << QByteArray("{\"date\":\"2026-06-14\",\"items\":[" + entry + ",{\"id\":\"" + lowerId +
                          "\"}]}");
        QTest::newRow("scheduled without item") << QByteArray("scheduled") << scheduledStart + '}';
        QTest::newRow("scheduled with null item")
            << QByteArray("scheduled") << scheduledStart + ",\"item\":null}";
        QTest::newRow("scheduled without date")
            << QByteArray("scheduled")
            << QByteArray("{\"id\":\"" + lowerId + "\",\"item\":" + task({}) + '}');
        QTest::newRow("scheduled with a bad id")
            << QByteArray("scheduled")
            << QByteArray("{\"id\":\"x\",\"date\":\"2026-06-20\",\"item\":" + task({}) + '}');
        QTest::newRow("scheduled task with a bad schedule")
            << QByteArray("scheduled")
            << scheduledStart + ",\"item\":" + task("\"schedule\":\"daily\"") + '}';
    }

    void shouldRejectContainerRecords() {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, json);
        if (kind == "entry")
            QVERIFY(!decodeArchivedItem(json));
        else if (kind == "day")
            QVERIFY(!decodeArchiveDay(json));
        else
            QVERIFY(!decodeScheduledItem(json));
    }

    void shouldDecodeContainerRecords() {
        const ArchivedItem entry = entryWith([](ArchivedItem& a) { a.completed = true; });
        const std::optional<ArchiveDay> day =
            decodeArchiveDay(QByteArray("{\"items\":[" + task("\"completed\":true") + ',' +
                                        task("\"completed\":true") + "],\"date\":\"2026-06-14\"}"));
        QCOMPARE(day, std::optional<ArchiveDay>(
                          ArchiveDay{QStringLiteral("2026-06-14"), {entry, entry}}));

        const std::optional<ScheduledItem> scheduled =
            decodeScheduledItem(QByteArray("{\"item\":" + task("\"pinnedTop\":true") +
                                           ",\"date\":\"2026-06-20\",\"id\":\"" + upperId + "\"}"));
        const TodoItem pinned = taskWith([](TodoItem& t) { t.pinnedTop = true; });
        QCOMPARE(scheduled, std::optional<ScheduledItem>(
                                ScheduledItem{theId, QStringLiteral("2026-06-20"), pinned}));
    }

    void shouldWriteEveryKeyInUpperCaseAndCompact() {
        const std::optional<TodoItem> item = decodeTodoItem(task({}));
        QVERIFY(item);
        QCOMPARE(encodeTodoItem(*item),
                 QByteArray("{\"id\":\"" + upperId +
                            "\",\"text\":\"Buy milk\",\"done\":false,\"repeats\":false,"
                            "\"pinnedTop\":false,\"schedule\":\"everyDay\",\"highlighted\":false,"
                            "\"notes\":[],\"clearedToday\":false}"));

        const std::optional<ArchivedItem> entry = decodeArchivedItem(task({}));
        QVERIFY(entry);
        const QByteArray entryJson =
            "{\"id\":\"" + upperId + "\",\"text\":\"Buy milk\",\"completed\":false,\"notes\":[]}";
        QCOMPARE(encodeArchivedItem(*entry), entryJson);
        QCOMPARE(encodeArchiveDay(ArchiveDay{QStringLiteral("2026-06-14"), {*entry, *entry}}),
                 QByteArray("{\"date\":\"2026-06-14\",\"items\":[" + entryJson + ',' + entryJson +
                            "]}"));

        const ScheduledItem scheduled{theId, QStringLiteral("2026-06-20"), *item};
        QCOMPARE(encodeScheduledItem(scheduled),
                 QByteArray("{\"id\":\"" + upperId +
                            "\",\"date\":\"2026-06-20\",\"item\":" + encodeTodoItem(*item) + '}'));
    }

    void shouldWriteFormerKeysInCurrentForm() {
        const std::optional<TodoItem> item =
            decodeTodoItem(task("\"pinned\":true,\"note\":\"milk\""));
        QVERIFY(item);
        QCOMPARE(encodeTodoItem(*item),
                 QByteArray("{\"id\":\"" + upperId +
                            "\",\"text\":\"Buy milk\",\"done\":false,\"repeats\":true,"
                            "\"pinnedTop\":false,\"schedule\":\"everyDay\",\"highlighted\":false,"
                            "\"notes\":[\"milk\"],\"clearedToday\":false}"));

        const std::optional<ArchivedItem> entry = decodeArchivedItem(task("\"note\":\"milk\""));
        QVERIFY(entry);
        QCOMPARE(encodeArchivedItem(*entry),
                 QByteArray("{\"id\":\"" + upperId +
                            "\",\"text\":\"Buy milk\",\"completed\":false,\"notes\":[\"milk\"]}"));
    }

    void shouldEscapeTextOnWrite_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("quote and backslash")
            << QStringLiteral("a\"b\\c") << QByteArray("a\\\"b\\\\c");
        QTest::newRow("slash stays") << QStringLiteral("1/2") << QByteArray("1/2");
        QTest::newRow("short escapes")
            << QStringLiteral("\b\f\n\r\t") << QByteArray("\\b\\f\\n\\r\\t");
        QTest::newRow("other control characters")
            << (QChar(0) + QStringLiteral("\x01\x1f")) << QByteArray("\\u0000\\u0001\\u001F");
        QTest::newRow("delete stays") << QStringLiteral("\x7f") << QByteArray("\x7f");
        QTest::newRow("non-ASCII as UTF-8")
            << QStringLiteral("é€\u2028") << QByteArray("\xc3\xa9\xe2\x82\xac\xe2\x80\xa8");
        QTest::newRow("surrogate pair as one sequence")
            << QStringLiteral("😀") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("lone surrogates as replacement characters")
            << (QChar(0xD83D) + QStringLiteral("x") + QChar(0xDE00))
            << QByteArray("\xef\xbf\xbdx\xef\xbf\xbd");
    }

    void shouldEscapeTextOnWrite() {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        ArchivedItem entry = entryWith([&](ArchivedItem& a) { a.text = text; });
        const QByteArray encoded = encodeArchivedItem(entry);
        QVERIFY2(encoded.contains(QByteArray("\"text\":\"" + json + "\",")), encoded.constData());
        if (!json.contains("\xef\xbf\xbd")) {
            QCOMPARE(decodeArchivedItem(encoded), std::optional<ArchivedItem>(entry));
        }
    }

    void shouldWriteAndReadTaskIds() {
        QCOMPARE(taskIdText(theId), upperId);
        QCOMPARE(taskIdFromText(lowerId), std::optional<TaskId>(theId));
        for (int i = 0; i < 20; ++i) {
            const TaskId id = QUuid::createUuid();
            QCOMPARE(taskIdText(id), id.toByteArray(QUuid::WithoutBraces).toUpper());
            QCOMPARE(taskIdFromText(taskIdText(id)), std::optional<TaskId>(id));
        }
        QVERIFY(!taskIdFromText(QByteArray('{' + lowerId + '}')));
    }

    // Every digit position takes exactly the hexadecimal digits, whatever their neighbours in
    // the character table.
    void shouldReadHexDigitsAtEveryPosition() {
        for (qsizetype pos = 0; pos < upperId.size(); ++pos) {
            if (upperId[pos] == '-')
                continue;
            for (char good : {'0', '9', 'a', 'f', 'A', 'F'}) {
                QByteArray text = upperId;
                text[pos] = good;
                QCOMPARE(taskIdFromText(text),
                         std::optional<TaskId>(QUuid::fromString(QLatin1StringView(text))));
            }
            for (char bad :
                 {'/', ':', '@', 'G', '`', 'g', ' ', '-', '\x10', '\x7f', '\xc3', '\xb0'}) {
                QByteArray text = upperId;
                text[pos] = bad;
                QVERIFY2(!taskIdFromText(text), text.constData());
            }
        }
    }

    void shouldCompareEveryField() {
        TodoItem cleared = plainTask();
        cleared.clearedToday = true;
        QVERIFY(plainTask() != cleared);
        QVERIFY(plainTask() == plainTask());

        const ScheduledItem a{theId, QStringLiteral("2026-06-20"), plainTask()};
        const ScheduledItem b{theId, QStringLiteral("2026-06-20"), cleared};
        QVERIFY(a != b);

        ArchiveDay day{QStringLiteral("2026-06-14"), {entryWith([](ArchivedItem&) {})}};
        ArchiveDay other = day;
        other.items[0].completed = true;
        QVERIFY(day != other);
    }
};

QTEST_GUILESS_MAIN(RecordCodecTest)
#include "tst_record_codec.moc"
