/*
 * Tests that day files survive the way from JSON to DayFile and back, and that the different ways
 * of doing it agree. Each decoding case goes through the plain decoder and through a two-step one
 * that sets the archive aside and decodes it later; both must give the same file or both refuse.
 * On the encoding side, a plain function is the yardstick for an encoder object that keeps state
 * between calls. Small hand-written documents cover the edge cases, while generated ones cover
 * round trips, a comparison with Qt's own JSON parser and a long series of edits.
 */
#include "codec_test_support.h"
#include "sample_day_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace wendle;
using namespace Qt::StringLiterals;
using namespace wendle::test;

namespace {

// The same id appears here in upper case and in task in lower case: decoding has to accept both,
// and encoding writes upper case.
const QByteArray upperId = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
// Holds just an id and a text, so each test that decodes it also checks the defaults of the fields
// left out.
const QByteArray task = "{\"id\":\"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\",\"text\":\"Buy milk\"}";
// What task turns into when written back: each field is spelled out with its default, in the
// encoder's fixed order.
const QByteArray encodedTask = "{\"id\":\"" + upperId +
                               "\",\"text\":\"Buy milk\",\"done\":false,\"repeats\":false,"
                               "\"pinnedTop\":false,\"schedule\":\"everyDay\","
                               "\"highlighted\":false,\"notes\":[],\"clearedToday\":false}";

// A document of the given date and items, then the extra members.
QByteArray document(const QByteArray& members, const QByteArray& items = '[' + task + ']') {
    // The extra members go behind items without any check, so a caller can pass malformed JSON or
    // the same key twice on purpose. With no arguments the result has a date and one task, but no
    // version and none of the other lists.
    QByteArray json = "{\"date\":\"2026-06-15\",\"items\":" + items;
    if (!members.isEmpty())
        json += ',' + members;
    return json + '}';
}

TodoItem plainTask() {
    TodoItem item;
    item.id = QUuid::fromString(QLatin1StringView(upperId));
    item.text = QStringLiteral("Buy milk");
    return item;
}

// Starts from what document({}) decodes to, so a test row only states how its file differs from
// that.
template <typename Change> DayFile fileWith(Change change) {
    DayFile file;
    file.date = QStringLiteral("2026-06-15");
    file.items = {plainTask()};
    change(file);
    return file;
}

// Returned as a set because the order of the keys does not matter to the comparisons.
QSet<QString> keysOf(const QJsonObject& object) {
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QSet<QString> keySet(std::initializer_list<const char16_t*> keys) {
    QSet<QString> set;
    for (const char16_t* key : keys)
        set.insert(QString::fromUtf16(key));
    return set;
}

// The match is exact, so an extra key fails just as a missing one does. A value that is not an
// object gives an empty set of keys and fails too.
bool hasTaskKeys(const QJsonValue& value) {
    static const QSet<QString> keys =
        keySet({u"id", u"text", u"done", u"repeats", u"pinnedTop", u"schedule", u"highlighted",
                u"notes", u"clearedToday"});
    return keysOf(value.toObject()) == keys;
}

// Decoded as a start does it: everything but the archive first, the archive afterwards.
std::optional<DayFile> decodeInTwoSteps(QByteArrayView json) {
    const std::optional<DeferredDayFile> deferred = decodeDayFileDeferringArchive(json);
    if (!deferred)
        return std::nullopt;
    // The same bytes have to be passed again, since the first step only recorded where the archive
    // lies in them. A fault inside the archive shows up here rather than in the first step.
    const std::optional<Archive> archive = decodeDeferredArchive(json, deferred->archive);
    if (!archive)
        return std::nullopt;
    DayFile file = deferred->file;
    // The last recorded entry decides whether there is an archive. Without this test an absent or
    // null archive would come out as an empty list, which DayFile treats as something different.
    if (!deferred->archive.empty() && deferred->archive.back().size > 0)
        file.archive = *archive;
    return file;
}

} // namespace

class DayFileCodecTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldDecodeDayFile_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<DayFile>("expected");

        QTest::newRow("former document without version and lists")
            << document({}) << fileWith([](DayFile&) {});
        QTest::newRow("null version and lists count as absent")
            << document("\"version\":null,\"archive\":null,\"tomorrow\":null,\"scheduled\":null")
            << fileWith([](DayFile&) {});
        // An empty list is not the same as an absent one: the optional has to hold a value, unlike
        // in the row above.
        QTest::newRow("empty lists stay present")
            << document("\"version\":1,\"archive\":[],\"tomorrow\":[],\"scheduled\":[]")
            << fileWith([](DayFile& f) {
                   f.version = 1;
                   f.archive = Archive();
                   f.tomorrow = TodoList();
                   f.scheduled = ScheduledList();
               });
        QTest::newRow("other version kept")
            << document("\"version\":7") << fileWith([](DayFile& f) { f.version = 7; });
        // What counts is the value, not the notation: 1.0e0 is accepted as 1, while 1.5 is refused
        // further down.
        QTest::newRow("integral version in another form")
            << document("\"version\":1.0e0") << fileWith([](DayFile& f) { f.version = 1; });
        // The archive comes before date and items here, so the decoder must go on correctly after
        // setting it aside.
        QTest::newRow("every list filled, keys in any order")
            << QByteArray("{\"scheduled\":[{\"item\":" + task +
                          ",\"date\":\"2026-06-20\",\"id\":\"" + upperId + "\"}],\"tomorrow\":[" +
                          task + "],\"archive\":[{\"items\":[" + task +
                          "],\"date\":\"2026-06-14\"}],\"items\":[],\"date\":\"2026-06-15\","
                          "\"version\":1}")
            << fileWith([](DayFile& f) {
                   f.version = 1;
                   // The document's items list is empty, whereas fileWith starts with one task.
                   f.items.clear();
                   f.archive = Archive{{QStringLiteral("2026-06-14"),
                                        {{plainTask().id, plainTask().text, false, {}}}}};
                   f.tomorrow = TodoList{plainTask()};
                   f.scheduled =
                       ScheduledList{{plainTask().id, QStringLiteral("2026-06-20"), plainTask()}};
               });
        // Unknown keys appear at the top level, with nested values, and inside an archive day, so
        // both levels have to skip them.
        QTest::newRow("unknown keys skipped")
            << document("\"theme\":{\"dark\":[true,{\"x\":null}]},\"archive\":[{\"date\":"
                        "\"2026-06-14\",\"items\":[],\"colour\":\"red\"}]")
            << fileWith([](DayFile& f) {
                   f.archive = Archive{{QStringLiteral("2026-06-14"), {}}};
               });
    }

    void shouldDecodeDayFile() {
        QFETCH(QByteArray, json);
        QFETCH(DayFile, expected);
        const std::optional<DayFile> decoded = decodeDayFile(json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, expected);
        // Compares the optionals themselves, so a refusal by the two-step way would fail here as
        // well.
        QCOMPARE(decodeInTwoSteps(json), decoded);
    }

    void shouldRejectDayFile_data() {
        QTest::addColumn<QByteArray>("json");

        // The id and the text are valid, which leaves the schedule as the sole reason for refusal.
        const QByteArray badTask = "{\"id\":\"" + upperId + "\",\"text\":\"x\",\"schedule\":\"x\"}";
        QTest::newRow("missing date") << QByteArray("{\"items\":[]}");
        QTest::newRow("null date") << QByteArray("{\"date\":null,\"items\":[]}");
        QTest::newRow("numeric date") << QByteArray("{\"date\":20260615,\"items\":[]}");
        QTest::newRow("missing items") << QByteArray("{\"date\":\"2026-06-15\"}");
        QTest::newRow("null items") << document({}, "null");
        QTest::newRow("items as an object") << document({}, task);
        QTest::newRow("version as text") << document("\"version\":\"1\"");
        QTest::newRow("fractional version") << document("\"version\":1.5");
        // This is 2^32 + 1. Cut down to 32 bits it would become 1, a perfectly ordinary version,
        // so the range has to be checked before narrowing.
        QTest::newRow("version beyond int") << document("\"version\":4294967297");
        QTest::newRow("archive as an object") << document("\"archive\":{}");
        // The last group of the id has 11 digits instead of 12.
        QTest::newRow("archive entry with a bad id")
            << document("\"archive\":[{\"date\":\"2026-06-14\",\"items\":[{\"id\":\"0F1E2D3C-"
                        "4B5A-6978-8796-A5B4C3D2E1F\",\"text\":\"x\"}]}]");
        QTest::newRow("archive day without items")
            << document("\"archive\":[{\"date\":\"2026-06-14\"}]");
        QTest::newRow("tomorrow task without text")
            << document("\"tomorrow\":[{\"id\":\"" + upperId + "\"}]");
        QTest::newRow("unknown schedule in tomorrow") << document("\"tomorrow\":[" + badTask + ']');
        QTest::newRow("unknown schedule in a scheduled task")
            << document("\"scheduled\":[{\"id\":\"" + upperId +
                        "\",\"date\":\"2026-06-20\",\"item\":" + badTask + "}]");
        QTest::newRow("unknown schedule in the last of many items")
            << document({}, '[' + task + ',' + task + ',' + badTask + ']');
        QTest::newRow("archive never closed") << document("\"archive\":[{\"date\":\"2026-06-14\"");
        QTest::newRow("archive string never closed") << document("\"archive\":[\"2026-06-14]}");
        // With a repeated key each archive has to be valid, not just the one that would win, so
        // the fault is tried in both places.
        QTest::newRow("a good archive, then a bad one")
            << document("\"archive\":[],\"archive\":[{\"date\":7,\"items\":[]}]");
        QTest::newRow("a bad archive, then a good one")
            << document("\"archive\":[{\"date\":7,\"items\":[]}],\"archive\":[]");
        // Three brackets open and three close, so merely counting them would find nothing wrong;
        // only their pairing shows the fault.
        QTest::newRow("archive brackets that do not pair")
            << document("\"archive\":[{\"date\":\"2026-06-14\",\"items\":[}]]");
    }

    void shouldRejectDayFile() {
        QFETCH(QByteArray, json);
        QVERIFY(!decodeDayFile(json));
        QVERIFY(!decodeInTwoSteps(json));
    }

    // The archive is passed over sixty-four bytes at a time before it is decoded: brackets,
    // quotes and backslashes in its texts, at every place in such a block, must not end it early
    // or late, and the lists after it decode as usual.
    void shouldFindArchiveEndPastBracketsInTexts() {
        // A text ending in a backslash is the hardest case: its escaped form stands right before
        // the closing quote, which must still end the string. The last text adds characters that
        // take more than one byte in UTF-8.
        const QStringList tricky = {u"]}"_s,  u"\"]}\""_s,         u"\\"_s, u"\\\""_s, u"[{\\\\"_s,
                                    u"\\]"_s, u"a\u00e9]\u2014}"_s};
        // Each round lengthens the padding by one character, and 70 rounds are more than the 64
        // bytes of a block, so the awkward characters move across block boundaries.
        for (int shift = 0; shift < 70; ++shift) {
            DayFile file = fileWith([&](DayFile& f) {
                f.version = 1;
                f.archive = Archive();
                for (const QString& text : tricky) {
                    const QString padded = QString(shift, u'x') + text;
                    f.archive->append(
                        {u"2026-06-14"_s, {{QUuid::createUuid(), padded, true, {text, padded}}}});
                }
                f.tomorrow = TodoList{plainTask()};
                f.scheduled = ScheduledList();
            });
            const QByteArray json = encodeDayFile(file);
            QCOMPARE(decodeInTwoSteps(json), std::optional<DayFile>(file));
            const std::optional<DeferredDayFile> deferred = decodeDayFileDeferringArchive(json);
            QVERIFY(deferred);
            // The newest day is the first of the archive, and it can be decoded from the recorded
            // place without the rest.
            QCOMPARE(decodeNewestArchiveDay(json, deferred->archive), file.archive->constFirst());
        }
    }

    void shouldWriteFormerDocumentInCurrentForm() {
        const std::optional<DayFile> file = decodeDayFile(document({}));
        QVERIFY(file);
        // The missing version becomes 1 and the three missing lists are written as empty ones.
        const QByteArray expected = "{\"version\":1,\"date\":\"2026-06-15\",\"items\":[" +
                                    encodedTask +
                                    "],\"archive\":[],\"tomorrow\":[],\"scheduled\":[]}";
        QCOMPARE(encodeDayFile(*file), expected);
        QCOMPARE(DayFileEncoder().encode(*file), expected);
    }

    void shouldRoundTripGeneratedDocument() {
        const DayFile file = SampleDayFile(1).make(60);
        const QByteArray json = encodeDayFile(file);
        const std::optional<DayFile> decoded = decodeDayFile(json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, file);
        // Comparing the bytes as well shows that encoding depends on nothing but the content of
        // the file.
        QCOMPARE(encodeDayFile(*decoded), json);
    }

    // An independent parser reads the same values and finds exactly the current keys; what it
    // writes back reads as the same file.
    void shouldAgreeWithQJsonDocument() {
        const DayFile file = SampleDayFile(2).make(30);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(encodeDayFile(file), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject root = json.object();
        QCOMPARE(keysOf(root),
                 keySet({u"version", u"date", u"items", u"archive", u"tomorrow", u"scheduled"}));
        QCOMPARE(root[u"version"].toInt(), 1);

        const QJsonArray items = root[u"items"].toArray();
        // The sizes are compared first because the loop uses the same index on both sides.
        QCOMPARE(items.size(), file.items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY(hasTaskKeys(items[i]));
            QCOMPARE(items[i][u"text"].toString(), file.items[i].text);
            QCOMPARE(items[i][u"id"].toString().toLatin1(), taskIdText(file.items[i].id));
        }
        const QJsonArray archive = root[u"archive"].toArray();
        QCOMPARE(archive.size(), file.archive->size());
        for (qsizetype d = 0; d < archive.size(); ++d) {
            QCOMPARE(keysOf(archive[d].toObject()), keySet({u"date", u"items"}));
            const QJsonArray entries = archive[d][u"items"].toArray();
            QCOMPARE(entries.size(), file.archive->at(d).items.size());
            for (qsizetype e = 0; e < entries.size(); ++e) {
                const ArchivedItem& entry = file.archive->at(d).items[e];
                QCOMPARE(keysOf(entries[e].toObject()),
                         keySet({u"id", u"text", u"completed", u"notes"}));
                QCOMPARE(entries[e][u"text"].toString(), entry.text);
                QCOMPARE(entries[e][u"notes"].toVariant().toStringList(), entry.notes);
            }
        }
        // Only the keys are checked for these two lists; their values are covered by the
        // comparison of the whole file below.
        for (const QJsonValue& task : root[u"tomorrow"].toArray())
            QVERIFY(hasTaskKeys(task));
        for (const QJsonValue& scheduled : root[u"scheduled"].toArray()) {
            QCOMPARE(keysOf(scheduled.toObject()), keySet({u"id", u"date", u"item"}));
            QVERIFY(hasTaskKeys(scheduled[u"item"]));
        }

        // QJsonDocument writes object keys in sorted order and, here, with indentation, so this
        // also decodes a layout that the encoder itself does not produce.
        QCOMPARE(decodeDayFile(json.toJson(QJsonDocument::Indented)), std::optional(file));
    }

    // The encoder keeps encoded archive days between calls; whatever changes, its bytes must be
    // those of a fresh encoding.
    void shouldEncodeLikePlainEncoderAcrossChanges() {
        SampleDayFile sample(3);
        DayFile file = sample.make(40);
        DayFileEncoder encoder;
        const auto check = [&](const char* step) {
            // Encoding twice matters: the first call meets the change, the second runs on what the
            // first one kept. A failure leaves only this lambda, so the later steps still run and
            // report their own names.
            QVERIFY2(encoder.encode(file) == encodeDayFile(file), step);
            QVERIFY2(encoder.encode(file) == encodeDayFile(file), step);
        };
        check("first encoding");

        // The archive is untouched here, so kept days may be reused, but today's list must be
        // encoded anew.
        file.items[0].done = !file.items[0].done;
        check("a change of today's list");

        (*file.archive)[0].items.append({QUuid::createUuid(), QStringLiteral("filed"), true, {}});
        check("an entry appended to the newest day");

        // The days behind the removed one move up by one place, so kept bytes may not be tied to
        // an index alone.
        file.archive->removeAt(5);
        check("a day removed");

        (*file.archive)[20].items[0].text = QStringLiteral("changed in place");
        check("a middle day changed in place");

        // The copy shares its data with the file's archive until the next line writes to it. That
        // write detaches the file's list, leaving the old days alive in before while the changed
        // day lives elsewhere.
        const Archive before = *file.archive;
        (*file.archive)[21].items[0].completed = !(*file.archive)[21].items[0].completed;
        // Makes sure the edit reached the file's archive alone; otherwise the step would test
        // nothing and before could not serve at the end.
        QVERIFY(before != *file.archive);
        check("a day changed in a copy of the archive");

        file.archive->insert(0, sample.day(QDate(2026, 6, 15)));
        check("a new day at the front");

        // The new list has the old length, filled with copies of the first entry, so a comparison
        // of sizes would not notice the change.
        ArchiveDay& last = file.archive->last();
        last.items = QList<ArchivedItem>(last.items.size(), last.items.first());
        check("a day's list replaced by another of the same size");

        file.archive = Archive(*file.archive);
        check("the same days in a fresh outer list");

        file.archive->swapItemsAt(2, 30);
        check("two days swapped");

        file.archive->remove(0, 12);
        check("many days removed at once");

        // The same day now stands at 3 and at 8, and the two added days are equal and have no
        // date, so neither a date nor equal content identifies one place in the archive.
        file.archive->insert(3, file.archive->at(7));
        file.archive->append(ArchiveDay());
        file.archive->append(ArchiveDay());
        check("a day twice, and two empty days without a date");

        file.archive.reset();
        check("no archive");

        // Brings back days from several steps earlier, after an encoding without an archive, so
        // anything still kept from then has to match them or be dropped.
        file.archive = before;
        check("the archive back");
    }
};

QTEST_GUILESS_MAIN(DayFileCodecTest)
#include "tst_day_file_codec.moc"
