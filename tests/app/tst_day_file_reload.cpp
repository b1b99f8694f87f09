#include "model/day_file_codec.h"
#include "window_fixture.h"

#include <QFile>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Another program's version of the day file, renamed into place as a sync tool does.
void replaceDayFile(const QString& path, const std::function<void(DayFile&)>& edit) {
    QFile current(path);
    QVERIFY(current.open(QIODevice::ReadOnly));
    std::optional<DayFile> file = decodeDayFile(current.readAll());
    QVERIFY(file);
    edit(*file);
    const QString part = path + u".part"_s;
    QFile next(part);
    QVERIFY(next.open(QIODevice::WriteOnly));
    next.write(encodeDayFile(*file));
    next.close();
    QCOMPARE(std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()),
             0);
}

} // namespace

class DayFileReloadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // GIVEN two tasks selected  WHEN another program removes one of them from the day file
    // THEN the other stays selected, and the keys work on what is left.
    void shouldKeepTheSelectionOfTheTasksThatStay() {
        WindowFixture f;
        f.start(u"A *B *C D"_s);
        removeTask(f, f.id(u"B"_s));
        QCOMPARE(f.day(), u"A *C D"_s);
        QVERIFY(!f.row(u"B"_s));
        QCOMPARE(f.store().undoCount(), 0);
        QVERIFY(f.press(u"Shift+Down"_s));
        QCOMPARE(f.day(), u"A *C *D"_s);
    }

    // GIVEN a task being edited in place  WHEN another program removes it  THEN the edit ends
    // and the entry field takes the keys, as after Escape.
    void shouldEndTheEditOfATaskThatAnotherProgramRemoved() {
        WindowFixture f;
        f.start(u"A B C"_s);
        f.sel().setEditingID(f.id(u"B"_s));
        WindowFixture::settle();
        QVERIFY(f.editor(u"B"_s, "titleEditor"));
        removeTask(f, f.id(u"B"_s));
        QCOMPARE(f.sel().editingID(), std::nullopt);
        QCOMPARE(f.day(), u"A C"_s);
        QCOMPARE(QApplication::focusWidget(), f.composer());
        QTest::keyClicks(f.composer(), u"Typed after"_s);
        QTest::keyClick(f.composer(), Qt::Key_Return);
        QCOMPARE(f.day(), u"A C Typed after"_s);
    }

private:
    // Another program's version without the task; the real watcher's notice comes through the
    // event loop, and the settling time is the manual clock's.
    static void removeTask(WindowFixture& f, const TaskId& id) {
        const QString path = f.dir.filePath(u"data/Wendle/today.json"_s);
        const qsizetype before = f.store().items().size();
        replaceDayFile(path, [&](DayFile& file) {
            file.items.removeIf([&](const TodoItem& item) { return item.id == id; });
        });
        QTRY_VERIFY([&] {
            f.time.advance(300);
            return f.store().items().size() == before - 1;
        }());
        WindowFixture::settle();
    }
};

QTEST_MAIN(DayFileReloadTest)
#include "tst_day_file_reload.moc"
