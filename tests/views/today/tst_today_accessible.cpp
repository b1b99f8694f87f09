#include "language/i18n.h"
#include "support/accessible_events.h"
#include "view_fixture.h"
#include "views/common/inline_editor.h"
#include "views/common/text_block.h"
#include "views/today/header_view.h"

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

TodoItem makeTask(const QString& text, const QStringList& notes = {}) {
    return TodoItem::make(text, notes);
}

// A day with a pinned, a ticked, a highlighted and a weekday-repeating task, and a plain one.
TodoList markedDay() {
    TodoItem rent = makeTask(u"Pay rent"_s, {u"by transfer"_s, u"ref 12"_s});
    rent.pinnedTop = true;
    TodoItem plants = makeTask(u"Water plants"_s);
    plants.done = true;
    TodoItem sam = makeTask(u"Call Sam"_s);
    sam.highlighted = true;
    TodoItem stretch = makeTask(u"Stretch"_s);
    stretch.repeats = true;
    stretch.schedule = Schedule::weekdays;
    return {rent, plants, sam, stretch, makeTask(u"Buy bread"_s)};
}

QAccessibleInterface* listOf(ViewFixture& f) {
    return QAccessible::queryAccessibleInterface(f.view->taskList());
}

QAccessibleInterface* itemNamed(ViewFixture& f, const QString& name) {
    QAccessibleInterface* list = listOf(f);
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->text(QAccessible::Name) == name)
            return list->child(i);
    }
    return nullptr;
}

} // namespace

class TodayAccessibleTest : public QObject {
    Q_OBJECT

    AccessibilityOn m_accessibility;

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldShowTheListAsItemsWithTickBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("checked");
        QTest::newRow("pinned, with notes")
            << u"Pay rent"_s << u"by transfer; ref 12; Pinned"_s << false;
        QTest::newRow("ticked") << u"Water plants"_s << u"Done"_s << true;
        QTest::newRow("highlighted") << u"Call Sam"_s << u"Highlighted"_s << false;
        QTest::newRow("weekdays") << u"Stretch"_s << u"Repeats Mon–Fri"_s << false;
        QTest::newRow("plain") << u"Buy bread"_s << QString() << false;
    }

    void shouldShowTheListAsItemsWithTickBoxes() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, checked);
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());

        QAccessibleInterface* list = listOf(f);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 5);
        QVERIFY(list->tableInterface());
        QAccessibleInterface* item = itemNamed(f, name);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), f.view->taskList()->indexOf(f.find(name)->id));
        QCOMPARE(item->text(QAccessible::Description), description);
        QVERIFY(item->state().selectable);
        QVERIFY(!item->state().selected);
        QVERIFY(!item->rect().isEmpty());

        QCOMPARE(item->childCount(), 1);
        QAccessibleInterface* tick = item->child(0);
        QCOMPARE(tick->role(), QAccessible::CheckBox);
        QCOMPARE(tick->parent(), item);
        QCOMPARE(tick->text(QAccessible::Name), u"Tick: "_s + name);
        QVERIFY(tick->state().checkable);
        QCOMPARE(bool(tick->state().checked), checked);
        QCOMPARE(bool(item->state().checked), checked);
        QVERIFY(item->rect().contains(tick->rect()));
        // Found where it lies on the screen, as a reader's pointer review finds it.
        QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
        QCOMPARE(item->childAt(tick->rect().center().x(), tick->rect().center().y()), tick);
    }

    // Rows out of view are no widgets, but every task is an item.
    void shouldHaveAnItemForEveryTaskOfALongList() {
        AccessibleEvents events;
        ViewFixture f;
        TodoList items;
        for (int i = 0; i < 500; ++i)
            items.append(makeTask(u"Task %1"_s.arg(i)));
        f.start(items);
        QAccessibleInterface* list = listOf(f);
        QVERIFY(f.view->taskList()->rows().size() < 100);
        QCOMPARE(list->childCount(), 500);
        QAccessibleInterface* last = list->child(499);
        QCOMPARE(last->text(QAccessible::Name), u"Task 499"_s);
        QVERIFY(last->state().offscreen);
        QVERIFY(!list->child(0)->state().offscreen);
        QCOMPARE(list->indexOfChild(last), 499);
        QCOMPARE(last->child(0)->text(QAccessible::Name), u"Tick: Task 499"_s);
    }

    void initTestCase() { QVERIFY(m_accessibility.start()); }

    void shouldNameTheEntryFieldAndShowTheCountAsText() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.view->composer());
        QCOMPARE(field->text(QAccessible::Name), u"Add a task"_s);
        QAccessibleInterface* count =
            QAccessible::queryAccessibleInterface(f.view->header()->dayCount());
        QCOMPARE(count->role(), QAccessible::StaticText);
        QCOMPARE(count->text(QAccessible::Name), u"4 tasks"_s);

        f.store().addLines(u"Post letter"_s, false);
        QCOMPARE(count->text(QAccessible::Name), u"5 tasks"_s);
        QVERIFY(events.count(QAccessible::NameChanged, count) >= 1);
    }

    void shouldSelectAndFocusTheClickedTask() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        QAccessibleInterface* list = listOf(f);
        QAccessibleInterface* sam = itemNamed(f, u"Call Sam"_s);
        const TaskId samId = f.find(u"Call Sam"_s)->id;
        events.take();

        f.click(samId);
        QVERIFY(sam->state().selected);
        QVERIFY(sam->state().focused);
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{2});
        QCOMPARE(list->focusChild(), sam);
        QCOMPARE(events.count(QAccessible::SelectionAdd, sam), 1);
        QCOMPARE(events.count(QAccessible::Focus, sam), 1);

        // Shift-click extends; the first stays selected, the new lead takes the focus.
        QAccessibleInterface* bread = itemNamed(f, u"Buy bread"_s);
        events.take();
        f.click(f.find(u"Buy bread"_s)->id, Qt::ShiftModifier);
        QCOMPARE(list->tableInterface()->selectedRows(), (QList<int>{2, 3, 4}));
        QCOMPARE(events.count(QAccessible::Focus, bread), 1);
        QVERIFY(!sam->state().focused);

        // Selected while the entry field has the keyboard, the task takes it once the field
        // lets go, as when a click first selects and then takes the focus.
        f.view->composer()->setFocus();
        QVERIFY(f.view->composer()->hasFocus());
        f.sel->selectOnly(samId);
        QVERIFY(!sam->state().focused);
        events.take();
        f.view->composer()->clearFocus();
        QVERIFY(sam->state().focused);
        QCOMPARE(events.count(QAccessible::Focus, sam), 1);
        // Whatever focus Qt tells for the window meanwhile, the task's is the last one told.
        QAccessibleEvent windowFocus(f.view.get(), QAccessible::Focus);
        QAccessible::updateAccessibility(&windowFocus);
        QCoreApplication::processEvents();
        const QList<AccessibleEvents::Event> told = events.take();
        const auto lastFocus = std::find_if(told.crbegin(), told.crend(), [](const auto& e) {
            return e.type == QAccessible::Focus;
        });
        QVERIFY(lastFocus != told.crend());
        QCOMPARE(lastFocus->id, QAccessible::uniqueId(sam));

        // Through the table interface, as assistive technology selects.
        QVERIFY(list->tableInterface()->selectRow(3));
        QCOMPARE(list->tableInterface()->selectedRows(), (QList<int>{2, 3}));
        QVERIFY(list->tableInterface()->unselectRow(3));
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{2});
        QVERIFY(!list->tableInterface()->unselectRow(3));
        QVERIFY(!list->tableInterface()->selectRow(9));
    }

    void shouldTellATickTheEditAndTheTaskLeaving() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        QAccessibleInterface* list = listOf(f);
        QAccessibleInterface* bread = itemNamed(f, u"Buy bread"_s);
        QAccessibleInterface* tick = bread->child(0);
        events.take();

        // Ticked through the check box's own action.
        QVERIFY(tick->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        tick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(f.find(u"Buy bread"_s)->done);
        QVERIFY(tick->state().checked);
        const QList<AccessibleEvents::Event> ticked = events.take();
        const auto checkedEvent = std::find_if(ticked.cbegin(), ticked.cend(), [&](const auto& e) {
            return e.type == QAccessible::StateChanged && e.id == QAccessible::uniqueId(tick);
        });
        QVERIFY(checkedEvent != ticked.cend());
        QVERIFY(checkedEvent->changed.checked);
        QVERIFY(std::any_of(ticked.cbegin(), ticked.cend(), [&](const auto& e) {
            return e.type == QAccessible::StateChanged && e.id == QAccessible::uniqueId(bread) &&
                   e.changed.checked;
        }));
        QVERIFY(bread->state().checked);
        QCOMPARE(bread->text(QAccessible::Description), u"Done"_s);
        QVERIFY(std::any_of(ticked.cbegin(), ticked.cend(), [&](const auto& e) {
            return e.type == QAccessible::DescriptionChanged &&
                   e.id == QAccessible::uniqueId(bread);
        }));

        // Renamed in place.
        TodoItem renamed = *f.find(u"Buy bread"_s);
        renamed.text = u"Buy rye bread"_s;
        f.view->actions()->writeItem(renamed);
        QCOMPARE(bread->text(QAccessible::Name), u"Buy rye bread"_s);
        QCOMPARE(tick->text(QAccessible::Name), u"Tick: Buy rye bread"_s);
        QCOMPARE(events.count(QAccessible::NameChanged, bread), 1);
        QCOMPARE(events.count(QAccessible::NameChanged, tick), 1);
        QCOMPARE(events.count(QAccessible::DescriptionChanged, bread), 0);

        // Filed by the sweep: the item is told gone, then dropped.
        const QAccessible::Id breadId = QAccessible::uniqueId(bread);
        events.take();
        f.time().advance(2000);
        QVERIFY(!f.find(u"Buy rye bread"_s));
        QCOMPARE(list->childCount(), 3); // the ticked plants went too
        const QList<AccessibleEvents::Event> swept = events.take();
        QVERIFY(std::any_of(swept.cbegin(), swept.cend(), [&](const auto& e) {
            return e.type == QAccessible::ObjectDestroyed && e.id == breadId;
        }));
        QVERIFY(!QAccessible::accessibleInterface(breadId));

        // A new task arrives.
        f.store().addLines(u"Post letter"_s, false);
        QAccessibleInterface* post = itemNamed(f, u"Post letter"_s);
        QVERIFY(post);
        QCOMPARE(events.count(QAccessible::ObjectCreated, post), 1);

        // A task moved up the list is the same item, neither gone nor new.
        events.take();
        const int before = list->indexOfChild(post);
        f.store().moveBy(f.find(u"Post letter"_s)->id, -1);
        QCOMPARE(list->indexOfChild(post), before - 1);
        QCOMPARE(list->child(before - 1), post);
        const QList<AccessibleEvents::Event> moved = events.take();
        QVERIFY(std::none_of(moved.cbegin(), moved.cend(), [](const auto& e) {
            return e.type == QAccessible::ObjectCreated || e.type == QAccessible::ObjectDestroyed;
        }));
    }

    void shouldSpeakTheInterfaceLanguageAfterAChange() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        QAccessibleInterface* rent = itemNamed(f, u"Pay rent"_s);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.view->composer());
        events.take();

        f.ui->setLanguage(u"de"_s);
        QCOMPARE(rent->text(QAccessible::Description), u"by transfer; ref 12; Angeheftet"_s);
        QCOMPARE(rent->child(0)->text(QAccessible::Name), u"Abhaken: Pay rent"_s);
        QCOMPARE(field->text(QAccessible::Name), I18n::t(u"Add a task"_s));
        QVERIFY(field->text(QAccessible::Name) != u"Add a task"_s);
        QCOMPARE(events.count(QAccessible::DescriptionChanged, rent), 1);
        QCOMPARE(events.count(QAccessible::NameChanged, rent->child(0)), 1);
    }

    // The field that edits a task in place is inside the task's item, where a reader is.
    void shouldHoldTheOpenFieldInsideTheTask() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        QAccessibleInterface* rent = itemNamed(f, u"Pay rent"_s);
        QCOMPARE(rent->childCount(), 1);

        const TaskId id = f.find(u"Pay rent"_s)->id;
        f.sel->selectOnly(id);
        f.sel->setEditingID(id);
        InlineEditor* editor = f.row(id)->titleEditor();
        QVERIFY(editor);
        QCOMPARE(rent->childCount(), 2);
        QAccessibleInterface* row = rent->child(1);
        QCOMPARE(row->parent(), rent);
        QCOMPARE(rent->indexOfChild(row), 1);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor);
        QCOMPARE(row->childCount(), 1);
        QCOMPARE(row->child(0), field);
        QCOMPARE(field->parent(), row);
        QCOMPARE(field->role(), QAccessible::EditableText);

        f.sel->setEditingID(std::nullopt);
        QCOMPARE(rent->childCount(), 1);
    }

    // A paste of many tasks is one change of the list, not an event for each.
    void shouldTellAFloodOfTasksAsOneChange() {
        AccessibleEvents events;
        ViewFixture f;
        f.start(markedDay());
        listOf(f)->childCount();
        events.take();
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines.append(u"Line %1"_s.arg(i));
        f.store().addLines(lines.join(u'\n'), false);
        const QList<AccessibleEvents::Event> told = events.take();
        const auto created = std::count_if(told.cbegin(), told.cend(), [](const auto& e) {
            return e.type == QAccessible::ObjectCreated;
        });
        QCOMPARE(created, 0);
        QVERIFY(std::any_of(told.cbegin(), told.cend(), [](const auto& e) {
            return e.type == QAccessible::TableModelChanged;
        }));
        QCOMPARE(listOf(f)->childCount(), 305);
    }
};

QTEST_MAIN(TodayAccessibleTest)
#include "tst_today_accessible.moc"
