// Another program writing the day file while Wendle changes it: random interleavings of both
// sides' adds, ticks, removals, and note lines added to and removed from one shared task, with
// the other program's writes renamed into place or written in place, noticed at once, later or
// only at Wendle's next save, Wendle's saves failing for stretches, and a day change every
// hundred rounds. After each round, once both sides have settled, nothing either side added is
// lost, nothing either side removed came back, and the day file holds exactly Wendle's state.
#include "day_state.h"
#include "soak.h"
#include "store/day_file_builder.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

constexpr int settleMs = 300;
constexpr int sweepMs = 900 + 320;
constexpr int roundsADay = 100;
constexpr qsizetype notesKept = 20;

// Fails writes while told to, and counts the copies that reloads keep: one per merge, one per
// version of Wendle's that another's replaced.
class FailingDisk : public DiskIo {
public:
    bool failing = false;
    int merges = 0;
    int replacements = 0;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        merges += path.contains(u"/today.other-"_s);
        replacements += path.contains(u"/today.replaced-"_s);
        return !failing && DiskIo::writeFileAtomically(path, data);
    }
};

QSet<QString> textsIn(const TodoList& items) {
    QSet<QString> texts;
    for (const TodoItem& item : items)
        texts.insert(item.text);
    return texts;
}

QSet<QString> filedTexts(const Archive& archive) {
    QSet<QString> texts;
    for (const ArchiveDay& day : archive) {
        for (const ArchivedItem& entry : day.items)
            texts.insert(entry.text);
    }
    return texts;
}

template <typename List> auto find(List& items, const QString& text) -> decltype(&items[0]) {
    for (auto& item : items) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

struct Interleaving {
    StoreFixture f;
    std::shared_ptr<FailingDisk> disk = std::make_shared<FailingDisk>();
    QRandomGenerator random;
    int next = 0;
    QSet<QString> ownOpen; // Wendle's tasks, not ticked
    QSet<QString> theirs;  // the other program's tasks, not removed by either side
    QSet<QString> filed;   // ticked by Wendle, or left open at a day change
    QSet<QString> notes;   // note lines of the shared task, from both sides

    explicit Interleaving(quint32 seed)
        : random(seed) {
        f.disk = disk;
        f.writeDayFile(dayFile(u"2026-06-15"_s, {pinned(task(u"Shared"_s))}));
        f.start();
    }
    Store& store() { return *f.store; }

    template <typename Set> QString any(const Set& set) {
        const QList<QString> list(set.cbegin(), set.cend());
        QList<QString> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        return sorted.value(int(random.bounded(int(sorted.size()))));
    }

    // Past a few dozen tasks both sides mostly tick and remove, so a long run stays a day's list.
    bool crowded() const { return ownOpen.size() + theirs.size() > 40; }

    void wendleChanges() {
        switch (crowded() ? 1 + random.bounded(2) : random.bounded(4)) {
        case 0: {
            const QString text = u"own %1"_s.arg(++next);
            store().addLines(text, false);
            ownOpen.insert(text);
            break;
        }
        case 1:
            if (!ownOpen.isEmpty()) {
                const QString text = any(ownOpen);
                store().setDone({find(store().items(), text)->id}, true);
                ownOpen.remove(text);
                filed.insert(text);
            }
            break;
        case 2:
            if (!theirs.isEmpty()) {
                const QString text = any(theirs);
                if (const TodoItem* item = find(store().items(), text)) {
                    store().removeMany({item->id});
                    theirs.remove(text);
                }
            }
            break;
        default: {
            TodoList items = store().items();
            changeNotes(find(items, u"Shared"_s)->notes, u"wendle"_s);
            store().setItems(items);
        }
        }
    }

    // A line added, or one removed once the task has many.
    void changeNotes(QStringList& lines, const QString& side) {
        if (lines.size() < notesKept) {
            const QString line = side + u' ' + QString::number(++next);
            lines.append(line);
            notes.insert(line);
        } else {
            notes.remove(lines.takeAt(qsizetype(random.bounded(int(lines.size())))));
        }
    }

    // The other program starts from the file as it is on disk, which may lack what Wendle
    // could not save.
    void otherProgramWrites() {
        std::optional<DayFile> file = f.readDayFile();
        QVERIFY(file);
        const QString added = u"theirs %1"_s.arg(++next);
        file->items.append(task(added));
        theirs.insert(added);
        if (random.bounded(2) == 0)
            changeNotes(find(file->items, u"Shared"_s)->notes, u"other"_s);
        if (random.bounded(crowded() ? 1 : 3) == 0) {
            const QString gone = any(textsIn(file->items) & theirs);
            if (!gone.isEmpty() && gone != added) {
                file->items.removeIf([&](const TodoItem& item) { return item.text == gone; });
                theirs.remove(gone);
            }
        }
        const QByteArray bytes = encodeDayFile(*file);
        const bool inPlace = random.bounded(2) == 0;
        const QString path = f.dayFilePath();
        const QString target = inPlace ? path : path + u".sync-part"_s;
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
        if (!inPlace)
            QCOMPARE(std::rename(QFile::encodeName(target).constData(),
                                 QFile::encodeName(path).constData()),
                     0);
        if (random.bounded(3) != 0)
            f.watcher.fire(inPlace ? FileEvent::writtenInPlace : FileEvent::replaced);
    }

    void round() {
        for (int step = int(random.bounded(1, 6)); step > 0; --step) {
            switch (random.bounded(5)) {
            case 0:
            case 1:
                wendleChanges();
                break;
            case 2:
            case 3:
                otherProgramWrites();
                break;
            default:
                disk->failing = random.bounded(4) == 0;
            }
            f.time.advance(random.bounded(0, 2 * settleMs));
        }
    }

    // Both sides rest: the disk works again, the last notice is looked at, a failed save is
    // tried again and the sweeps finish.
    void settle() {
        disk->failing = false;
        f.watcher.fire();
        f.time.advance(settleMs);
        if (store().lastSaveFailed())
            QVERIFY(store().retryFailedSave());
        f.time.advance(sweepMs);
    }

    // Midnight: what is left open is filed, the pinned shared task stays.
    void changeDay() {
        f.time.advance(24 * 3600 * 1000);
        store().rolloverIfNeeded();
        filed += ownOpen + theirs;
        ownOpen.clear();
        theirs.clear();
    }

    void verify() {
        const QSet<QString> open = textsIn(store().items());
        QCOMPARE(open, ownOpen + theirs + QSet<QString>{u"Shared"_s});
        QVERIFY(filedTexts(store().archive()).contains(filed));
        const TodoItem* shared = find(store().items(), u"Shared"_s);
        QCOMPARE(QSet<QString>(shared->notes.cbegin(), shared->notes.cend()), notes);
        QCOMPARE(bytesOf(f.dayFilePath()), encodedState(store()));
    }
};

} // namespace

class ExternalWritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldLoseNothingOfEitherSide() {
        const int rounds = soakOr(300, 20'000);
        const quint32 given = quint32(qEnvironmentVariableIntValue("WENDLE_SEED"));
        const quint32 seed = given != 0 ? given : 20260615u;
        Interleaving run(seed);
        for (int i = 0; i < rounds; ++i) {
            run.round();
            run.settle();
            if (i % roundsADay == roundsADay - 1) {
                run.changeDay();
                run.settle();
            }
            run.verify();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"round %1 of seed %2"_s.arg(i).arg(seed)));
        }
        const QString backups = run.f.dataFolder() + u"/Backups"_s;
        QVERIFY(QDir(backups).entryList({u"today.other-*"_s}).size() <= 7);
        QVERIFY(QDir(backups).entryList({u"today.replaced-*"_s}).size() <= 7);
        // Both ways of taking another version in must have happened, many times.
        QVERIFY(run.disk->merges > rounds / 10);
        QVERIFY(run.disk->replacements > rounds / 10);
        qInfo("%d rounds, seed %u: %d merges, %d versions taken as they were", rounds, seed,
              run.disk->merges, run.disk->replacements);
    }
};

QTEST_GUILESS_MAIN(ExternalWritesTest)
#include "tst_external_writes.moc"
