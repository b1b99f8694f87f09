#include "views/archive/archive_keys.h"
#include "window_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Yesterday's archive day as the tests write it: one word per entry, "*" marking a selected one.
// The first selected entry is the anchor, the last the lead.
struct WrittenArchive {
    Archive archive;
    QSet<TaskId> selection;
    std::optional<TaskId> anchor;
    std::optional<TaskId> lead;
};

WrittenArchive readArchive(const QString& entries) {
    WrittenArchive result;
    ArchiveDay day{u"2026-06-14"_s, {}};
    for (QString word : entries.split(u' ', Qt::SkipEmptyParts)) {
        const bool selected = word.startsWith(u'*');
        if (selected)
            word.remove(0, 1);
        const ArchivedItem entry{QUuid::createUuid(), word, true, {}};
        if (selected) {
            result.selection.insert(entry.id);
            result.anchor = result.anchor.value_or(entry.id);
            result.lead = entry.id;
        }
        day.items.append(entry);
    }
    result.archive.append(day);
    return result;
}

QString writeArchive(const Archive& archive, const QSet<TaskId>& selection) {
    QStringList words;
    for (const ArchiveDay& day : archive) {
        for (const ArchivedItem& entry : day.items)
            words.append(selection.contains(entry.id) ? u'*' + entry.text : entry.text);
    }
    return words.join(u' ');
}

} // namespace

// The keys of the archive pane, pressed in the real window over the real store.
class ArchiveKeysTest : public QObject {
    Q_OBJECT

    struct Shown {
        WindowFixture f;

        void start(const QString& entries, const QString& query = {}) {
            f.start(u"A B"_s);
            const WrittenArchive written = readArchive(entries);
            f.store().setArchive(written.archive);
            f.ui().setShowingArchive(true);
            f.ui().setArchiveQuery(query);
            f.sel().setArchiveAnchorID(written.anchor);
            f.sel().setArchiveLeadID(written.lead);
            f.sel().setArchiveSelection(written.selection);
            WindowFixture::settle();
            WindowFixture::clearFocus();
        }
        QString entries() const {
            return writeArchive(f.store().archive(), f.sel().archiveSelection());
        }
    };

private Q_SLOTS:
    void shouldApplyTheBindingsOfTheArchive_data() {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("after");

        QTest::newRow("Delete removes the selected entries")
            << u"*ant bee *cat"_s << u""_s << u"Del"_s << true << u"bee"_s;
        QTest::newRow("Backspace with Ctrl held removes them")
            << u"*ant bee"_s << u""_s << u"Ctrl+Backspace"_s << true << u"bee"_s;
        QTest::newRow("Delete with nothing selected goes on")
            << u"ant bee"_s << u""_s << u"Del"_s << false << u"ant bee"_s;
        QTest::newRow("Escape empties the selection and stays")
            << u"*ant *bee"_s << u""_s << u"Esc"_s << true << u"ant bee"_s;
        QTest::newRow("Ctrl+A selects every entry shown")
            << u"ant bee cat"_s << u"e"_s << u"Ctrl+A"_s << true << u"ant *bee cat"_s;
        QTest::newRow("Ctrl+A with no entry shown goes on")
            << u"ant"_s << u"zebra"_s << u"Ctrl+A"_s << false << u"ant"_s;
        QTest::newRow("Down from nothing selects the first")
            << u"ant bee"_s << u""_s << u"Down"_s << true << u"*ant bee"_s;
        QTest::newRow("Shift-Up from nothing selects the last")
            << u"ant bee"_s << u""_s << u"Shift+Up"_s << true << u"ant *bee"_s;
        QTest::newRow("Down moves, and stops at the end")
            << u"*ant bee"_s << u""_s << u"Down, Down"_s << true << u"ant *bee"_s;
        QTest::newRow("Shift-Down extends the range")
            << u"*ant bee cat"_s << u""_s << u"Shift+Down, Shift+Down"_s << true
            << u"*ant *bee *cat"_s;
        QTest::newRow("Down from an entry the search hides goes on")
            << u"*ant bee cat"_s << u"e"_s << u"Down"_s << false << u"*ant bee cat"_s;
        QTest::newRow("Down with nothing shown goes on")
            << u"ant"_s << u"zebra"_s << u"Down"_s << false << u"ant"_s;
        QTest::newRow("no moving, ticking, editing or copying")
            << u"*ant bee"_s << u""_s << u"Ctrl+Down, Space, Return, Ctrl+C"_s << false
            << u"*ant bee"_s;
    }
    void shouldApplyTheBindingsOfTheArchive() {
        QFETCH(QString, entries);
        QFETCH(QString, query);
        QFETCH(QString, keys);
        QFETCH(bool, used);
        QFETCH(QString, after);
        Shown s;
        s.start(entries, query);
        const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        for (int i = 0; i < sequence.count(); ++i)
            QCOMPARE(s.f.press(sequence[i]), used);
        QCOMPARE(s.entries(), after);
        QVERIFY(s.f.ui().showingArchive());
        QCOMPARE(s.f.day(), u"A B"_s); // today's list is not touched
    }

    void shouldReturnToTodayOnEscapeWithNothingSelected() {
        Shown s;
        s.start(u"ant bee"_s);
        QVERIFY(s.f.press(u"Esc"_s));
        QVERIFY(!s.f.ui().showingArchive());
        QCOMPARE(QApplication::focusWidget(), s.f.composer());
    }

    void shouldKeepTheArchiveAnchorWhileExtending() {
        Shown s;
        s.start(u"ant bee cat dog"_s);
        QVERIFY(s.f.press(u"Up, Shift+Up, Shift+Up, Shift+Down"_s));
        QCOMPARE(s.entries(), u"ant bee *cat *dog"_s);
        QCOMPARE(s.f.sel().archiveAnchorID(), s.f.store().archive()[0].items[3].id);
        QCOMPARE(s.f.sel().archiveLeadID(), s.f.store().archive()[0].items[2].id);
        // The list's own range is left alone.
        QVERIFY(!s.f.sel().anchorID() && !s.f.sel().leadID());
    }
};

QTEST_MAIN(ArchiveKeysTest)
#include "tst_archive_keys.moc"
