#include "store/archive_search_index.h"
#include "store/day_file_builder.h"

#include <QTest>

#include <functional>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

using Change = std::function<void(Archive&)>;

// Enough days that the folding thread is still at work when the archive changes, most runs.
Archive sampleArchive() {
    Archive archive;
    for (int d = 0; d < 400; ++d) {
        ArchiveDay day{QDate(2026, 6, 14).addDays(-d).toString(Qt::ISODate), {}};
        day.items.append(entry(u"Buy milk %1"_s.arg(d)));
        day.items.append(entry(u"Call Sam"_s, false, words({"about oat MILK", "Stra\u00DFe"})));
        if (d % 3 == 0)
            day.items.append(entry(u"\u00C9clair for tea"_s));
        archive.append(day);
    }
    return archive;
}

QList<ArchivePlace> freshPlaces(const Archive& archive, const QString& query) {
    ArchiveSearchIndex index;
    return index.matching(archive, query);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class ArchiveSearchIndexTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The days folded on the thread are taken only while they still hold the day's entries: a
    // day changed after the snapshot is folded again, wherever the days in front moved it.
    void shouldFindWhatTheArchiveHoldsAfterFoldingASnapshot_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("query");
        QTest::newRow("unchanged") << Change([](Archive&) {}) << u"milk"_s;
        QTest::newRow("entry added")
            << Change([](Archive& a) { a[5].items.append(entry(u"More milk"_s)); }) << u"milk"_s;
        QTest::newRow("entry removed")
            << Change([](Archive& a) { a[7].items.removeFirst(); }) << u"buy milk 7"_s;
        QTest::newRow("entry edited")
            << Change([](Archive& a) { a[9].items[2].text = u"Dentist"_s; }) << u"\u00E9clair"_s;
        QTest::newRow("note edited")
            << Change([](Archive& a) { a[0].items[1].notes[0] = u"about tea"_s; }) << u"oat milk"_s;
        QTest::newRow("day added in front") << Change([](Archive& a) {
            a.prepend({u"2026-06-15"_s, {entry(u"New milk"_s)}});
            a[3].items.append(entry(u"milk again"_s));
        }) << u"milk"_s;
        QTest::newRow("day removed") << Change([](Archive& a) { a.removeAt(2); }) << u"milk"_s;
        QTest::newRow("emptied") << Change([](Archive& a) { a.clear(); }) << u"milk"_s;
    }
    void shouldFindWhatTheArchiveHoldsAfterFoldingASnapshot() {
        QFETCH(Change, change);
        QFETCH(QString, query);
        Archive archive = sampleArchive();
        ArchiveSearchIndex index;
        index.prepare(archive);
        change(archive);
        QCOMPARE(index.matching(archive, query), freshPlaces(archive, query));
        QCOMPARE(index.matching(archive, u"strasse"_s), freshPlaces(archive, u"strasse"_s));
    }

    // Prepared again after searches and changes, before and after the earlier folding is in.
    void shouldKeepFindingAcrossPreparations() {
        Archive archive = sampleArchive();
        ArchiveSearchIndex index;
        index.prepare(archive);
        archive[1].items.append(entry(u"Milk at noon"_s));
        index.prepare(archive);
        QCOMPARE(index.matching(archive, u"milk"_s), freshPlaces(archive, u"milk"_s));
        archive.prepend({u"2026-06-15"_s, {entry(u"Call milkman"_s)}});
        archive[4].items.removeLast();
        index.prepare(archive);
        QCOMPARE(index.matching(archive, u"milk"_s), freshPlaces(archive, u"milk"_s));
        archive[0].items[0].text = u"Call baker"_s;
        index.prepare(archive);
        QCOMPARE(index.matching(archive, u"milk"_s), freshPlaces(archive, u"milk"_s));
        QCOMPARE(index.matching(archive, u"call"_s), freshPlaces(archive, u"call"_s));
    }
};

QTEST_GUILESS_MAIN(ArchiveSearchIndexTest)
#include "tst_archive_search_index.moc"
