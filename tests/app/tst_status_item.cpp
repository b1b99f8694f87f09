#include "app/status_item.h"
#include "language/i18n.h"
#include "state/open_task_count.h"
#include "support/store_fixture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {
const QDateTime monday(QDate(2026, 6, 15), QTime(10, 0));
const QDateTime saturday(QDate(2026, 6, 20), QTime(10, 0));

TodoItem repeating(Schedule schedule, bool clearedToday = false, bool done = false) {
    TodoItem item = task(u"Gym"_s, done);
    item.repeats = true;
    item.schedule = schedule;
    item.clearedToday = clearedToday;
    return item;
}
} // namespace

class StatusItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { I18n::setLang(u"en"_s); }

    void shouldCountOpenTasksShownToday_data() {
        QTest::addColumn<QDateTime>("day");
        QTest::addColumn<TodoItem>("item");
        QTest::addColumn<int>("count");
        for (const auto& [name, day] : {std::pair{"Monday", monday}, {"Saturday", saturday}}) {
            const bool weekday = day == monday;
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s %s", name, what);
            };
            row("open task") << day << task(u"Call"_s) << 1;
            row("done task") << day << task(u"Call"_s, true) << 0;
            row("weekdays repeat") << day << repeating(Schedule::weekdays) << (weekday ? 1 : 0);
            row("daily repeat") << day << repeating(Schedule::everyDay) << 1;
            row("repeat cleared today") << day << repeating(Schedule::everyDay, true) << 0;
            row("weekdays repeat done") << day << repeating(Schedule::weekdays, false, true) << 0;
        }
    }

    void shouldCountOpenTasksShownToday() {
        QFETCH(QDateTime, day);
        QFETCH(TodoItem, item);
        StoreFixture f;
        f.time.set(day);
        Store& store = f.start();
        store.setItems({item});
        QTEST(openTaskCount(store), "count");
    }

    void shouldShowTheCountInTitleTooltipAndMenu() {
        StoreFixture f;
        Store& store = f.start();
        store.setItems({task(u"A"_s), task(u"B"_s), task(u"C"_s)});
        StatusItem item;
        item.setCount(openTaskCount(store));
        QCOMPARE(StatusItem::title(item.count()), u" 3"_s);
        QCOMPARE(item.trayIcon()->toolTip(), u"Wendle — 3 tasks to do"_s);
        QCOMPARE(item.menu()->actions().first()->text(), I18n::tasksCount(3));

        store.setItems({task(u"A"_s, true), task(u"B"_s, true), task(u"C"_s, true)});
        item.setCount(openTaskCount(store));
        QCOMPARE(StatusItem::title(item.count()), QString());
        QCOMPARE(item.trayIcon()->toolTip(), u"Wendle — all done"_s);
        QCOMPARE(item.menu()->actions().first()->text(), u"all done"_s);
    }

    void shouldWordTheTooltipWithTheLanguagesCount_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("tip");
        QTest::newRow("en, one") << u"en"_s << 1 << u"Wendle — 1 task to do"_s;
        QTest::newRow("de, six") << u"de"_s << 6 << u"Wendle — 6 Aufgaben zu erledigen"_s;
        QTest::newRow("fr, one") << u"fr"_s << 1 << u"Wendle — 1 tâche à faire"_s;
        QTest::newRow("ja, six") << u"ja"_s << 6 << u"Wendle — 残り6件"_s;
        QTest::newRow("es, none") << u"es"_s << 0 << u"Wendle — todo hecho"_s;
    }

    void shouldWordTheTooltipWithTheLanguagesCount() {
        QFETCH(QString, lang);
        QFETCH(int, count);
        StatusItem item;
        item.setCount(count);
        I18n::setLang(lang);
        item.refreshTexts();
        QTEST(item.trayIcon()->toolTip(), "tip");
    }

    void shouldAddAProblemUnderTheCountUntilItClears() {
        StatusItem item;
        item.setCount(2);
        item.setProblem(u"Not saved: the disk is full."_s);
        QCOMPARE(item.trayIcon()->toolTip(),
                 u"Wendle — 2 tasks to do\nNot saved: the disk is full."_s);
        item.setCount(1);
        QCOMPARE(item.trayIcon()->toolTip(),
                 u"Wendle — 1 task to do\nNot saved: the disk is full."_s);
        item.setProblem({});
        QCOMPARE(item.trayIcon()->toolTip(), u"Wendle — 1 task to do"_s);
    }

    void shouldBuildTheMenuInTheCurrentLanguageWhenItOpens() {
        StatusItem item;
        const QList<QAction*> actions = item.menu()->actions();
        QCOMPARE(actions.size(), 5);
        QVERIFY(!actions[0]->isEnabled());
        QVERIFY(actions[1]->isSeparator() && actions[3]->isSeparator());
        QCOMPARE(actions[2]->text(), u"New Task"_s);
        QCOMPARE(actions[4]->text(), u"Quit Wendle"_s);
        I18n::setLang(u"de"_s);
        Q_EMIT item.menu()->aboutToShow();
        QCOMPARE(actions[2]->text(), I18n::t(u"New Task"_s));
        QCOMPARE(actions[4]->text(), I18n::t(u"Quit Wendle"_s));
    }

    void shouldAskForQuickAddOnLeftClickOnly() {
        StatusItem item;
        QSignalSpy quickAdd(&item, &StatusItem::quickAddRequested);
        QSignalSpy quit(&item, &StatusItem::quitRequested);
        Q_EMIT item.trayIcon()->activated(QSystemTrayIcon::Context);
        QCOMPARE(quickAdd.count(), 0);
        Q_EMIT item.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(quickAdd.count(), 1);
        item.menu()->actions()[2]->trigger();
        QCOMPARE(quickAdd.count(), 2);
        item.menu()->actions()[4]->trigger();
        QCOMPARE(quit.count(), 1);
    }
};

QTEST_MAIN(StatusItemTest)
#include "tst_status_item.moc"
