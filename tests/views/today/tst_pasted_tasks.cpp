// Text dropped or pasted as tasks: more than a thousand tasks at once waits for a yes in a
// dialog over the window; a no, Escape or Return adds nothing.
#include "language/i18n.h"
#include "view_fixture.h"
#include "views/today/pasted_tasks.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

class PastedTasksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }
    void shouldAskOnlyAboveAThousandTasks_data();
    void shouldAskOnlyAboveAThousandTasks();
    void shouldAddOnlyOnYes_data();
    void shouldAddOnlyOnYes();
    void shouldWordTheCountInTheLanguage_data();
    void shouldWordTheCountInTheLanguage();
    void shouldAskOnceAtATime();
};

namespace {

QString lines(int count, const QString& between = {}) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"Line %1\n"_s.arg(i) + between;
    return text;
}

// Drops the text on the empty space below the rows, as from another program.
void dropText(ViewFixture& f, const QString& text) {
    QMimeData data;
    data.setText(text);
    TaskListView* list = f.view->taskList();
    QVERIFY(ViewFixture::dropOn(list, data, Qt::CopyAction, QPoint(5, list->height() - 2)));
}

QMessageBox* question(const ViewFixture& f) {
    return pastedTasks::question(f.view->window());
}

} // namespace

void PastedTasksTest::shouldAskOnlyAboveAThousandTasks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<bool>("asks");
    QTest::newRow("a thousand") << lines(1000) << 1000 << false;
    QTest::newRow("a thousand and one") << lines(1001) << 1001 << true;
    QTest::newRow("notes are not tasks") << lines(900, u"  a note\n"_s) << 900 << false;
    QTest::newRow("blank lines are nothing") << lines(1000, u" \n\n"_s) << 1000 << false;
    QTest::newRow("bullets and later days")
        << lines(600) + u"- Later >12/9\n"_s.repeated(401) << 1001 << true;
}

void PastedTasksTest::shouldAskOnlyAboveAThousandTasks() {
    QFETCH(QString, text);
    QFETCH(int, tasks);
    QFETCH(bool, asks);
    ViewFixture f;
    f.start({task(u"A"_s)});
    QCOMPARE(Store::entryCount(text), tasks);
    dropText(f, text);
    QCOMPARE(question(f) != nullptr, asks);
    const qsizetype added = f.store().items().size() - 1 + f.store().scheduled().size();
    QCOMPARE(added, asks ? 0 : tasks);
}

void PastedTasksTest::shouldAddOnlyOnYes_data() {
    QTest::addColumn<QString>("answer"); // a button's name, or a key
    QTest::addColumn<bool>("added");
    QTest::newRow("yes") << u"addTasksButton"_s << true;
    QTest::newRow("no") << u"cancelButton"_s << false;
    QTest::newRow("Escape") << u"Escape"_s << false;
    QTest::newRow("Return") << u"Return"_s << false;
}

void PastedTasksTest::shouldAddOnlyOnYes() {
    QFETCH(QString, answer);
    QFETCH(bool, added);
    ViewFixture f;
    f.start({task(u"A"_s)});
    dropText(f, lines(1500));
    QMessageBox* box = question(f);
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->text(), u"Add 1,500 tasks?"_s);
    QCOMPARE(f.store().items().size(), 1);

    f.time().advance(1000); // the answer is an undo step of its own
    const int steps = f.store().undoCount();
    if (auto* button = box->findChild<QPushButton*>(answer))
        button->click();
    else
        QTest::keyClick(box, answer == u"Escape" ? Qt::Key_Escape : Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!question(f));
    QCOMPARE(f.store().items().size(), added ? 1501 : 1);
    QCOMPARE(f.store().undoCount(), steps + (added ? 1 : 0));
    if (added)
        QCOMPARE(f.store().items().last().text, u"Line 1499"_s);
}

void PastedTasksTest::shouldWordTheCountInTheLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("yes");
    QTest::newRow("en") << u"en"_s << u"Add 12,345 tasks?"_s << u"Add Tasks"_s;
    QTest::newRow("de") << u"de"_s << u"12.345 Aufgaben hinzufügen?"_s << u"Aufgaben hinzufügen"_s;
    QTest::newRow("fr") << u"fr"_s << u"Ajouter 12\u202f345 tâches\u00a0?"_s
                        << u"Ajouter les tâches"_s;
    QTest::newRow("ja") << u"ja"_s << u"12,345件のタスクを追加しますか？"_s << u"追加する"_s;
}

void PastedTasksTest::shouldWordTheCountInTheLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, yes);
    ViewFixture f;
    f.start({}, {{u"language"_s, lang}});
    dropText(f, lines(12345));
    QMessageBox* box = question(f);
    QVERIFY(box);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->findChild<QPushButton*>(u"addTasksButton"_s)->text(), yes);
}

void PastedTasksTest::shouldAskOnceAtATime() {
    ViewFixture f;
    f.start({});
    dropText(f, lines(2000));
    dropText(f, lines(3000));
    QCOMPARE(f.view->window()->findChildren<QMessageBox*>().size(), 1);
    QCOMPARE(question(f)->text(), u"Add 2,000 tasks?"_s);
    question(f)->findChild<QPushButton*>(u"addTasksButton"_s)->click();
    QCOMPARE(f.store().items().size(), 2000);
}

QTEST_MAIN(PastedTasksTest)
#include "tst_pasted_tasks.moc"
