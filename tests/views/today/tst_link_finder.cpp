#include "views/today/link_finder.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;

class LinkFinderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldFindTheFirstWebAddress_data();
    void shouldFindTheFirstWebAddress();
};

void LinkFinderTest::shouldFindTheFirstWebAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address"); // empty: none offered
    QTest::newRow("https") << u"Read https://example.org/a?b=1 today"_s
                           << u"https://example.org/a?b=1"_s;
    QTest::newRow("no scheme") << u"see example.com/guide."_s << u"http://example.com/guide"_s;
    QTest::newRow("www") << u"(www.kitchen.example)"_s << u"http://www.kitchen.example"_s;
    QTest::newRow("first of two") << u"a.io then https://b.org"_s << u"http://a.io"_s;
    QTest::newRow("bracket inside") << u"wiki en.wikipedia.org/wiki/Tea_(meal)"_s
                                    << u"http://en.wikipedia.org/wiki/Tea_(meal)"_s;
    QTest::newRow("port") << u"dev at example.com:8080/a?b#c"_s
                          << u"http://example.com:8080/a?b#c"_s;
    QTest::newRow("port too long") << u"example.com:123456"_s << QString();
    QTest::newRow("bad label") << u"-shop.com and a..com and b-.com"_s << QString();
    QTest::newRow("upper case") << u"HTTPS://Example.ORG"_s << u"https://example.org"_s;
    QTest::newRow("scheme alone") << u"https:// then"_s << QString();
    QTest::newRow("file scheme") << u"open file:///etc/passwd"_s << QString();
    QTest::newRow("script scheme") << u"javascript:alert(1)"_s << QString();
    QTest::newRow("mail address") << u"write to sam@example.com"_s << QString();
    QTest::newRow("file name") << u"edit notes.md and main.rs"_s << QString();
    QTest::newRow("abbreviation") << u"e.g. milk"_s << QString();
    QTest::newRow("plain words") << u"Call mum.Then run"_s << QString();
}

void LinkFinderTest::shouldFindTheFirstWebAddress() {
    QFETCH(QString, text);
    QFETCH(QString, address);
    const auto found = firstWebAddress(text);
    QCOMPARE(found.has_value(), !address.isEmpty());
    if (found)
        QCOMPARE(found->toString(), address);
}

QTEST_GUILESS_MAIN(LinkFinderTest)
#include "tst_link_finder.moc"
