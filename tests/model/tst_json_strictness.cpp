/*
 * Tests how strictly decodeDayFile reads JSON. One table holds malformed documents that must be
 * refused, another holds unusual but valid ones that must be read, and the last two tests cut a
 * document short at every byte and send very large texts both ways. The helpers put a raw fragment
 * into the task text, among the members or into the value of an unknown key, so that faults are
 * tried in strings that are kept, in keys and in values that are skipped.
 */
#include "codec_test_support.h"
#include "model/json_reader.h"
#include "sample_day_file.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;

namespace {

// A one-task document whose task text is the given raw JSON string body, then extra members.
QByteArray withText(const QByteArray& body, const QByteArray& members = {}) {
    QByteArray json = "{\"date\":\"2026-06-15\",\"items\":[{\"id\":\"0F1E2D3C-4B5A-6978-8796-"
                      "A5B4C3D2E1F0\",\"text\":\"" +
                      body + "\"}]";
    if (!members.isEmpty())
        json += ',' + members;
    return json + '}';
}

// The document with one unknown member, whose value is the given raw JSON.
QByteArray withUnknown(const QByteArray& value) {
    // The decoder has no use for the value, so a refusal shows that skipped values are checked as
    // well.
    return withText("x", "\"extra\":" + value);
}

QByteArray nested(int depth) {
    // nested(2) gives [[]]. Inside withUnknown the root object adds one more level.
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class JsonStrictnessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldRejectMalformedDocument_data() {
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only whitespace") << QByteArray(" \n\t ");
        QTest::newRow("null document") << QByteArray("null");
        QTest::newRow("array document") << QByteArray("[]");
        QTest::newRow("byte order mark") << "\xef\xbb\xbf" + withText("x");
        QTest::newRow("trailing garbage") << withText("x") + 'x';
        QTest::newRow("second document") << withText("x") + "{}";
        // The NUL is appended as a char and counts towards the size, so the reader has to go by
        // the size and not stop at the first NUL.
        QTest::newRow("trailing NUL") << withText("x") + '\0';
        QTest::newRow("trailing comma in object") << withText("x", "\"extra\":1,");
        QTest::newRow("trailing comma in array") << withUnknown("[1,]");
        QTest::newRow("leading comma in array") << withUnknown("[,1]");
        QTest::newRow("missing comma") << withUnknown("[1 2]");
        QTest::newRow("missing colon") << withText("x", "\"extra\" 1");
        QTest::newRow("mismatched bracket") << withUnknown("[1}");
        QTest::newRow("unquoted key") << withText("x", "extra:1");
        QTest::newRow("single quotes") << withUnknown("'a'");
        QTest::newRow("comment") << withText("x", "/* c */\"extra\":1");
        QTest::newRow("leading zero") << withUnknown("01");
        QTest::newRow("negative leading zero") << withUnknown("-01");
        QTest::newRow("bare minus") << withUnknown("-");
        QTest::newRow("plus sign") << withUnknown("+1");
        QTest::newRow("bare fraction") << withUnknown(".5");
        QTest::newRow("empty fraction") << withUnknown("1.");
        QTest::newRow("empty exponent") << withUnknown("1e+");
        QTest::newRow("hex number") << withUnknown("0x10");
        QTest::newRow("number beyond a double") << withUnknown("1e400");
        // The largest double is about 1.7976931348623157e308, so this lies only just outside the
        // range.
        QTest::newRow("negative number beyond a double") << withUnknown("-1.8e308");
        // Less than half of the smallest double, about 4.9e-324, so it would round to zero. A
        // number whose digits are all zero is no such case: 0e999999 is accepted further down.
        QTest::newRow("number below the smallest double") << withUnknown("2e-324");
        QTest::newRow("NaN") << withUnknown("NaN");
        QTest::newRow("Infinity") << withUnknown("-Infinity");
        QTest::newRow("cut literal") << withUnknown("tru");
        QTest::newRow("capital literal") << withUnknown("True");
        QTest::newRow("unclosed string") << QByteArray("{\"date\":\"2026-06-15");
        QTest::newRow("raw newline in string") << withText("a\nb");
        QTest::newRow("raw tab in string") << withText("a\tb");
        QTest::newRow("raw control character in string") << withText("a\x01");
        QTest::newRow("raw control character in a skipped string") << withUnknown("\"a\x1f\"");
        QTest::newRow("unknown escape") << withText("\\x41");
        QTest::newRow("escaped apostrophe") << withText("\\'");
        // The closing quote stands where the fourth digit belongs and must not be taken for one.
        QTest::newRow("short unicode escape") << withText("\\u00e");
        QTest::newRow("non-hex unicode escape") << withText("\\u00eg");
        QTest::newRow("lone high surrogate") << withText("\\ud83d");
        QTest::newRow("lone high surrogate before text") << withText("\\ud83dabcdef");
        QTest::newRow("high surrogate then non-surrogate") << withText("\\ud83d\\u0041");
        QTest::newRow("two high surrogates") << withText("\\ud83d\\ud83d");
        QTest::newRow("lone low surrogate") << withText("\\ude00");
        QTest::newRow("lone surrogate in a skipped string") << withUnknown("\"\\udfff\"");
        QTest::newRow("lone surrogate in a key") << withText("x", "\"\\ud800\":1");
        QTest::newRow("invalid byte") << withText("\xff");
        QTest::newRow("lone continuation byte") << withText("a\x80");
        // This row and the next two spell the slash, U+002F, in two, three and four bytes. UTF-8
        // allows only the shortest form, here the single byte 2F.
        QTest::newRow("overlong two bytes") << withText("\xc0\xaf");
        QTest::newRow("overlong three bytes") << withText("\xe0\x80\xaf");
        QTest::newRow("overlong four bytes") << withText("\xf0\x80\x80\xaf");
        // The bytes work out to U+D800, a surrogate, which UTF-8 may not contain.
        QTest::newRow("encoded surrogate") << withText("\xed\xa0\x80");
        // Works out to 0x110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << withText("\xf4\x90\x80\x80");
        QTest::newRow("five-byte lead") << withText("\xf8\x88\x80\x80\x80");
        // The lead byte asks for one more byte, but the closing quote follows. The quote must not
        // be swallowed as part of the character.
        QTest::newRow("cut sequence before quote") << withText("\xc3");
        QTest::newRow("cut sequence before text") << withText("\xe2\x82x");
        QTest::newRow("invalid byte in a skipped string") << withUnknown("\"\xc3\x28\"");
        QTest::newRow("invalid byte in a key") << withText("x", "\"\xfe\":1");
        // The two bytes are a well-formed letter, but no JSON token can begin with them outside a
        // string.
        QTest::newRow("invalid byte outside strings") << withText("x", "\xc3\xa9");
        // With the root object this makes maxDepth + 1 levels, one more than allowed; the row for
        // the deepest allowed nesting uses maxDepth - 1 and lands exactly on the limit.
        QTest::newRow("one level too deep") << withUnknown(nested(JsonReader::maxDepth));
        // Without a depth limit, a reader that calls itself for each level would run out of stack
        // here.
        QTest::newRow("very deep nesting") << withUnknown(nested(1000000));
        // Each group of five placeholder letters becomes the five characters {"a": which gives
        // 500000 nested objects.
        QTest::newRow("very deep objects")
            << withUnknown(QByteArray(500000 * 5, 'x').replace("xxxxx", "{\"a\":"));
        QTest::newRow("very deep document") << QByteArray(1000000, '[');
        QTest::newRow("unclosed nesting") << withUnknown(QByteArray(100, '['));
    }

    void shouldRejectMalformedDocument() {
        QFETCH(QByteArray, json);
        QVERIFY(!decodeDayFile(json));
    }

    void shouldAcceptUnusualValidJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");

        QTest::newRow("plain") << withText("x") << QStringLiteral("x");
        // QString() is null, but it compares equal to an empty string.
        QTest::newRow("empty text") << withText({}) << QString();
        QTest::newRow("every escape")
            << withText("\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0041\\u00E9\\u20ac\\uD83D\\uDE00")
            << QStringLiteral("\"\\/\b\f\n\r\tAé€😀");
        QTest::newRow("NUL escape") << withText("a\\u0000b") << (u'a' + QString(QChar(0)) + u'b');
        // The last code points that fit into four, three, two and one byte: U+10FFFF, U+FFFF,
        // U+07FF and U+007F.
        QTest::newRow("largest code points")
            << withText("\xf4\x8f\xbf\xbf\xef\xbf\xbf\xdf\xbf\x7f")
            << (QString::fromUcs4(U"\U0010FFFF\uFFFF\u07FF") + QChar(0x7F));
        // U+0080, U+0800 and U+10000 are the first code points to need two, three and four bytes.
        // One lower would be an overlong form, so these rows guard the limit from the other side.
        QTest::newRow("smallest multi-byte forms")
            << withText("\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80")
            << QString::fromUcs4(U"\u0080\u0800\U00010000");
        QTest::newRow("numbers of every form")
            << withUnknown("[0,-0,12,-12.5,1e5,1E+5,1e-5,0.0e0,-0.1E-0,0e999999]")
            << QStringLiteral("x");
        // The long integer has more digits than a double can hold. Losing precision is allowed,
        // leaving the range is not.
        QTest::newRow("numbers at the ends of a double")
            << withUnknown("[1.7976931348623157e308,4.9e-324,123456789012345678901234567890]")
            << QStringLiteral("x");
        QTest::newRow("deepest allowed nesting")
            << withUnknown(nested(JsonReader::maxDepth - 1)) << QStringLiteral("x");
        QTest::newRow("empty containers and keys")
            << withUnknown("{\"\":{},\"a\":[],\"b\":[{}],\"c\":[[],[]]}") << QStringLiteral("x");
        // Uses the four whitespace characters of JSON: space, tab, carriage return and line feed.
        QTest::newRow("whitespace everywhere")
            << QByteArray(" {\n\"date\" :\t\"2026-06-15\" ,\r\n \"items\" : [ { \"id\" : "
                          "\"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\" , \"text\" : \"x\" } ] }\n")
            << QStringLiteral("x");
    }

    void shouldAcceptUnusualValidJson() {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        const std::optional<DayFile> file = decodeDayFile(json);
        QVERIFY(file);
        QCOMPARE(file->items.size(), 1);
        QCOMPARE(file->items[0].text, text);
    }

    void shouldFailEveryTruncation() {
        const QByteArray json = encodeDayFile(SampleDayFile(4).make(2));
        // If the whole document did not decode, the failures of its prefixes would prove nothing.
        QVERIFY(decodeDayFile(json));
        // The closing brace of the root is the last byte, so no shorter prefix is complete. The
        // cuts also fall inside escapes and multi-byte characters of the sample texts.
        for (qsizetype size = 0; size < json.size(); ++size) {
            if (decodeDayFile(json.first(size)))
                QFAIL(qPrintable(QStringLiteral("a prefix of %1 bytes decoded").arg(size)));
        }
    }

    void shouldReadAndWriteHugeTexts() {
        QString text;
        // Each piece is 15 UTF-16 units, which makes 6 million in all, mixing escapes, multi-byte
        // letters and a surrogate pair.
        for (int i = 0; i < 400000; ++i)
            text += QStringLiteral("Zoë \"café\" 😀 \n");
        DayFile file;
        file.version = 1;
        file.date = QStringLiteral("2026-06-15");
        // The note is one run of 4194304 plain letters, the opposite of the text with its frequent
        // escapes.
        file.items = {TodoItem::make(text, {QString(1 << 22, u'a')})};
        // Version and lists are set because the encoder writes absent ones as 1 and [], and the
        // decoded file would then differ from this one.
        file.archive = Archive();
        file.tomorrow = TodoList();
        file.scheduled = ScheduledList();
        const QByteArray json = encodeDayFile(file);
        const std::optional<DayFile> decoded = decodeDayFile(json);
        QVERIFY(decoded);
        QCOMPARE(*decoded, file);
    }
};

QTEST_GUILESS_MAIN(JsonStrictnessTest)
#include "tst_json_strictness.moc"
