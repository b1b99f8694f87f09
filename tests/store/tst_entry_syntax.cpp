#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;
using namespace Qt::StringLiterals;

namespace {

const DayKey today = QStringLiteral("2026-06-15");

TodoList withoutIds(TodoList list) {
    for (TodoItem& item : list)
        item.id = TaskId();
    return list;
}

ScheduledList withoutIds(ScheduledList list) {
    for (ScheduledItem& entry : list) {
        entry.id = TaskId();
        entry.item.id = TaskId();
    }
    return list;
}

} // namespace

class EntrySyntaxTest : public QObject {
    Q_OBJECT

    StoreFixture* f = nullptr;
    Store* store = nullptr;
    TaskId existing;

    // Starts on a list holding one unpinned task, so that top and end differ.
    void startWithOneTask() {
        const TodoItem old = task(QStringLiteral("Existing"));
        existing = old.id;
        f->writeDayFile(dayFile(today, {old}));
        store = &f->start();
    }

private Q_SLOTS:
    void init() {
        f = new StoreFixture;
        startWithOneTask();
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void shouldReadOneLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("place"); // "top", "end" or the day key it is sent to
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("repeats");
        QTest::addColumn<bool>("weekdays");

        const QStringList none;
        auto row = [](const char* name, const QString& line, const char* place, const QString& text,
                      const QStringList& notes, bool pin, bool repeats, bool weekdays) {
            QTest::newRow(name) << line << QString::fromUtf8(place) << text << notes << pin
                                << repeats << weekdays;
        };
        row("plain", u"Buy milk"_s, "end", u"Buy milk"_s, none, false, false, false);
        row("trimmed", u"  Buy milk \t"_s, "end", u"Buy milk"_s, none, false, false, false);
        row("pin", u"Call the plumber !"_s, "top", u"Call the plumber"_s, none, true, false, false);
        row("pin needs a space", u"Call the plumber!"_s, "end", u"Call the plumber!"_s, none, false,
            false, false);
        row("a tab is no space", u"Call\t!"_s, "end", u"Call\t!"_s, none, false, false, false);
        row("repeat needs a space", u"Water*"_s, "end", u"Water*"_s, none, false, false, false);
        row("daily", u"Stretch *"_s, "end", u"Stretch"_s, none, false, true, false);
        row("weekdays", u"Stand-up *w"_s, "end", u"Stand-up"_s, none, false, true, true);
        row("weekdays then pin", u"Stand-up *w !"_s, "top", u"Stand-up"_s, none, true, true, true);
        row("pin then weekdays", u"Stand-up ! *w"_s, "top", u"Stand-up"_s, none, true, true, true);
        row("repeated markers", u"Gym ! * !  * !"_s, "top", u"Gym"_s, none, true, true, false);
        row("daily and weekdays", u"Gym *w *"_s, "end", u"Gym"_s, none, false, true, true);
        row("marker inside the text", u"Gym ! tonight"_s, "end", u"Gym ! tonight"_s, none, false,
            false, false);
        row("only a mark", u"!"_s, "end", u"!"_s, none, false, false, false);
        row("date token", u"Pay rent >1/10"_s, "2026-10-01", u"Pay rent"_s, none, true, false,
            false);
        row("pin before the token", u"Pay rent ! >1/10"_s, "2026-10-01", u"Pay rent"_s, none, true,
            false, false);
        row("pin after the token", u"Pay rent >1/10 !"_s, "top", u"Pay rent >1/10"_s, none, true,
            false, false);
        row("no such day", u"Pay rent >31/2"_s, "end", u"Pay rent >31/2"_s, none, false, false,
            false);
        row("token and repeat", u"Gym * >1/10"_s, "2026-10-01", u"Gym"_s, none, true, true, false);
        row("notes", u"Book flights // check baggage // aisle seat"_s, "end", u"Book flights"_s,
            words({"check baggage", "aisle seat"}), false, false, false);
        row("empty note", u"Book flights //"_s, "end", u"Book flights"_s, none, false, false,
            false);
        row("empty notes between", u"x // // y //"_s, "end", u"x"_s, words({"y"}), false, false,
            false);
        row("stray separator", u"Book flights /"_s, "end", u"Book flights"_s, none, false, false,
            false);
        row("separator needs a space", u"Book flights//no space"_s, "end",
            u"Book flights//no space"_s, none, false, false, false);
        row("no space before the slashes", u" // just a note"_s, "end", u"// just a note"_s, none,
            false, false, false);
        row("markers before the notes", u"Gym ! * // towel !"_s, "top", u"Gym"_s,
            words({"towel !"}), true, true, false);
        row("token before the notes", u"Pay >1/10 // by card"_s, "2026-10-01", u"Pay"_s,
            words({"by card"}), true, false, false);
        row("token in a note", u"Pay // card >1/10"_s, "end", u"Pay"_s, words({"card >1/10"}),
            false, false, false);
        row("stray separator before the pin", u"Plan ! /"_s, "top", u"Plan"_s, none, true, false,
            false);
        row("emoji", u"Party \U0001F389 !"_s, "top", u"Party \U0001F389"_s, none, true, false,
            false);
        // U+0600 joins the character after it, so the line does not end with a whole " !".
        row("space joined to the letter before", u"Pay\u0600 !"_s, "end", u"Pay\u0600 !"_s, none,
            false, false, false);
        // The second slash carries an accent: no separator.
        row("accented separator", u"Plan //\u0301 later"_s, "end", u"Plan //\u0301 later"_s, none,
            false, false, false);

        QStringList twelve;
        QString line = u"Many"_s;
        for (int i = 1; i <= 12; ++i) {
            line += u" // n"_s + QString::number(i);
            if (i <= 10)
                twelve.append(u"n"_s + QString::number(i));
        }
        row("twelve notes", line, "end", u"Many"_s, twelve, false, false, false);
    }
    void shouldReadOneLine() {
        QFETCH(QString, line);
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(QStringList, notes);
        QFETCH(bool, pin);
        QFETCH(bool, repeats);
        QFETCH(bool, weekdays);

        store->addLines(line, false);

        const auto file = f->readDayFile();
        QVERIFY(file);
        TodoItem added;
        if (place == u"top" || place == u"end") {
            QCOMPARE(file->items.size(), 2);
            const qsizetype at = place == u"top" ? 0 : 1;
            QCOMPARE(file->items[1 - at].id, existing);
            added = file->items[at];
            QCOMPARE(file->scheduled->size(), 0);
        } else {
            QCOMPARE(file->items.size(), 1);
            QCOMPARE(file->scheduled->size(), 1);
            QCOMPARE(file->scheduled->first().date, place);
            added = file->scheduled->first().item;
        }
        QCOMPARE(added.text, text);
        QCOMPARE(added.notes, notes);
        QCOMPARE(added.pinnedTop, pin);
        QCOMPARE(added.repeats, repeats);
        QCOMPARE(added.schedule, weekdays ? Schedule::weekdays : Schedule::everyDay);
        QVERIFY(!added.done && !added.highlighted && !added.clearedToday);
        QVERIFY(!added.id.isNull());
        QCOMPARE(file->tomorrow->size(), 0);
    }

    void shouldIgnoreTextWithoutEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << u"   "_s;
        QTest::newRow("blank lines") << u"\n \r\n\t\u2028"_s;
    }
    void shouldIgnoreTextWithoutEntries() {
        QFETCH(QString, text);
        store->addLines(text, false);
        store->addLines(text, true);
        QCOMPARE(store->undoCount(), 0); // no list was assigned
        QCOMPARE(textsOf(store->items()), words({"Existing"}));
        QVERIFY(!Store::parseEntry(text, f->time.now()));
        QCOMPARE(Store::entryCount(text), 0);
    }

    void shouldAddForTomorrowUnlessADayIsNamed() {
        store->addLines(u"Water plants *\nUrgent !\nPay rent >1/10"_s, true);
        QCOMPARE(textsOf(store->tomorrow()), words({"Water plants", "Urgent"}));
        QVERIFY(store->tomorrow()[0].repeats);
        QVERIFY(store->tomorrow()[1].pinnedTop);
        QCOMPARE(textsOf(store->items()), words({"Existing"}));
        QCOMPARE(textsOf(store->scheduled()), words({"Pay rent"}));
        QCOMPARE(f->readDayFile()->tomorrow, store->tomorrow());
    }

    void shouldReadAPaste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QStringList>>("notes");

        using Notes = QList<QStringList>;
        QTest::newRow("bulleted notes") << u"- Groceries\n    - milk\n    - eggs"_s
                                        << words({"Groceries"}) << Notes{words({"milk", "eggs"})};
        QTest::newRow("first bullet only")
            << u"- [ ] Call Sam"_s << words({"[ ] Call Sam"}) << Notes{{}};
        QTest::newRow("every bullet")
            << u"- a\n* b\n\u2022 c\n\u25CB d\n\u2713 e\n[ ] f\n[x] g\n[X] h"_s
            << words({"a", "b", "c", "d", "e", "f", "g", "[X] h"}) << Notes(8);
        QTest::newRow("bullet needs its space")
            << u"-a\n- \u0301b\n-"_s << words({"-a", "- \u0301b", "-"}) << Notes(3);
        QTest::newRow("copied day")
            << u"Monday 15 June\n\u25CB Pay rent\n   deposit\n\u2713 Gym"_s
            << words({"Monday 15 June", "Pay rent", "Gym"}) << Notes{{}, words({"deposit"}), {}};
        QTest::newRow("indented first line")
            << u"   first\nsecond"_s << words({"first", "second"}) << Notes(2);
        QTest::newRow("pinned lines stack")
            << u"A !\nB !\nC"_s << words({"B", "A", "C"}) << Notes(3);
        QTest::newRow("tab indents")
            << u"Task\n\t- milk"_s << words({"Task"}) << Notes{words({"milk"})};
        QTest::newRow("note lines are not read")
            << u"Task\n  call ! >1/10 // x *"_s << words({"Task"})
            << Notes{words({"call ! >1/10 // x *"})};
        QTest::newRow("notes from both")
            << u"Task // a // b\n  c"_s << words({"Task"}) << Notes{words({"a", "b", "c"})};

        QString overflow = u"Task"_s;
        QStringList ten;
        for (int i = 1; i <= 11; ++i) {
            overflow += u"\n  note "_s + QString::number(i);
            if (i <= 10)
                ten.append(u"note "_s + QString::number(i));
        }
        overflow += u"\nNext\n  after"_s;
        QTest::newRow("eleventh note line dropped")
            << overflow << words({"Task", "Next"}) << Notes{ten, words({"after"})};

        QString mixed = u"Task"_s;
        for (int i = 1; i <= 9; ++i)
            mixed += u" // "_s + QString::number(i);
        mixed += u"\n  ten\n  eleven"_s;
        QStringList nine = words({"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"});
        QTest::newRow("ten notes in all") << mixed << words({"Task"}) << Notes{nine};
    }
    void shouldReadAPaste() {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QList<QStringList>, notes);
        store->removeMany({existing});

        store->addLines(text, false);

        const TodoList items = f->readDayFile()->items;
        QCOMPARE(textsOf(items), texts);
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(items[i].notes, notes[i]);
        // Counted before, without adding anything.
        QCOMPARE(Store::entryCount(text), texts.size());
    }

    void shouldSplitAtEveryLineBreak_data() {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("line feed") << u"\n"_s;
        QTest::newRow("carriage return") << u"\r"_s;
        QTest::newRow("CR LF") << u"\r\n"_s;
        QTest::newRow("line separator") << u"\u2028"_s;
        QTest::newRow("paragraph separator") << u"\u2029"_s;
        QTest::newRow("line tabulation") << u"\v"_s;
        QTest::newRow("form feed") << u"\f"_s;
        QTest::newRow("next line") << u"\u0085"_s;
    }
    void shouldSplitAtEveryLineBreak() {
        QFETCH(QString, lineBreak);
        store->removeMany({existing});
        store->addLines(u"A !"_s + lineBreak + u"B"_s + lineBreak + u"  note"_s, false);
        QCOMPARE(textsOf(store->items()), words({"A", "B"}));
        QVERIFY(store->items()[0].pinnedTop);
        QCOMPARE(store->items()[1].notes, words({"note"}));
        QCOMPARE(Store::entryCount(u"A !"_s + lineBreak + u"B"_s + lineBreak + u"  note"_s), 2);
    }

    void shouldUndoAPasteInOneStep() {
        f->time.advance(1000);
        const int steps = store->undoCount();
        store->addLines(u"A\nB !\nC >1/10\nD >2/10\nE"_s, false);
        QCOMPARE(textsOf(store->items()), words({"B", "Existing", "A", "E"}));
        QCOMPARE(textsOf(store->scheduled()), words({"C", "D"}));
        QCOMPARE(store->undoCount(), steps + 1);

        store->undo();
        QCOMPARE(textsOf(store->items()), words({"Existing"}));
        QVERIFY(store->scheduled().isEmpty());
        QCOMPARE(f->readDayFile()->items, store->items());
        QCOMPARE(f->readDayFile()->scheduled, ScheduledList{});
    }

    // A paste is committed as if each entry were committed in turn.
    void shouldCommitAPasteAsOneEntryAfterAnother_data() {
        QTest::addColumn<bool>("toTomorrow");
        QTest::newRow("today") << false;
        QTest::newRow("tomorrow") << true;
    }
    void shouldCommitAPasteAsOneEntryAfterAnother() {
        QFETCH(bool, toTomorrow);
        const DayFile start =
            dayFile(today, {pinned(task(u"P"_s)), task(u"U"_s)}, {}, {task(u"T"_s)},
                    {scheduledOn(u"2026-10-01"_s, task(u"Oct first"_s)),
                     scheduledOn(u"2026-12-24"_s, task(u"Later"_s))});
        const QStringList entries =
            words({"A", "B !", "C >1/10", "D *w", "E !", "F >2/7", "G >1/10", "H\n  note of H"});

        StoreFixture oneByOne;
        oneByOne.writeDayFile(start);
        Store& single = oneByOne.start();
        for (const QString& entry : entries)
            single.addLines(entry, toTomorrow);

        f->writeDayFile(start);
        Store& batch = f->start();
        batch.addLines(entries.join(u'\n'), toTomorrow);

        QCOMPARE(withoutIds(batch.items()), withoutIds(single.items()));
        QCOMPARE(withoutIds(batch.tomorrow()), withoutIds(single.tomorrow()));
        QCOMPARE(withoutIds(batch.scheduled()), withoutIds(single.scheduled()));
        QCOMPARE(datesOf(batch.scheduled()),
                 words({"2026-07-02", "2026-10-01", "2026-10-01", "2026-10-01", "2026-12-24"}));
        QCOMPARE(textsOf(batch.scheduled()).mid(1, 3), words({"Oct first", "C", "G"}));
        QCOMPARE(f->readDayFile()->items, batch.items());
        QCOMPARE(f->readDayFile()->scheduled, batch.scheduled());
    }

    // A huge paste is read whole, and the day file is written once per list it changes.
    void shouldTakeAHugePasteWithFewSaves() {
        auto disk = std::make_shared<CountingDisk>();
        f->disk = disk;
        store = &f->start();
        f->time.advance(1000);
        const int steps = store->undoCount();

        constexpr int lines = 100000;
        QString text;
        text.reserve(lines * 12);
        for (int i = 0; i < lines; ++i) {
            text += i % 10 == 9 ? u"  note "_s : u"Task "_s;
            text += QString::number(i);
            text += i % 1000 == 0 ? u" !\n"_s : u"\n"_s;
        }
        disk->writes = 0;
        store->addLines(text, false);

        QCOMPARE(disk->writes, 1);
        QCOMPARE(store->items().size(), 1 + lines - lines / 10);
        QCOMPARE(store->items().first().text, u"Task 99000"_s);
        QCOMPARE(store->items()[100].text, u"Existing"_s);
        QCOMPARE(store->items().last().text, u"Task 99998"_s);
        QCOMPARE(store->items().last().notes, words({"note 99999"}));
        QCOMPARE(f->readDayFile()->items, store->items());
        QCOMPARE(store->undoCount(), steps + 1);
        store->undo();
        QCOMPARE(textsOf(store->items()), words({"Existing"}));
    }
};

QTEST_GUILESS_MAIN(EntrySyntaxTest)
#include "tst_entry_syntax.moc"
