// The notices of the today window: one bar each above the entry field, the most serious first,
// with the button and the close control passed on to the board.
#include "state/notice_board.h"
#include "support/store_fixture.h"
#include "view_fixture.h"
#include "views/common/symbol_button.h"
#include "views/common/text_button.h"
#include "views/today/footer_view.h"
#include "views/today/notice_bar.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

Notice savingNotice() {
    return {Notice::Topic::saving,
            u"Not saved: the disk is full. Wendle keeps your changes and tries again."_s,
            u"/home/u/.local/share/Wendle/today.json: No space left on device"_s,
            {},
            false};
}

Notice keyNotice() {
    return {Notice::Topic::quickAddKey,
            u"Ctrl+Alt+T is used by another application."_s,
            {},
            u"Choose…"_s,
            true};
}

QRect inView(const QWidget* widget, const QWidget* view) {
    return QRect(widget->mapTo(view, QPoint()), widget->size());
}

} // namespace

class NoticeBarTest : public QObject {
    Q_OBJECT

    static NoticeBar* bar(const ViewFixture& v, const QString& name) {
        return v.view->findChild<NoticeBar*>(name);
    }

private Q_SLOTS:
    void shouldShowEachNoticeAboveTheEntryFieldMostSeriousFirst() {
        // GIVEN the window, and the entry field where it stands without notices
        NoticeBoard board;
        ViewFixture v;
        v.notices = &board;
        ContentView& view = v.start({task(u"Pay rent"_s)});
        const int fieldTop = inView(view.addField(), &view).top();
        // WHEN a key notice comes, then a save notice
        board.post(keyNotice());
        board.post(savingNotice());
        QApplication::processEvents();
        // THEN both show between the footer and the entry field, the save notice on top
        NoticeBar* saving = bar(v, u"notice:saving"_s);
        NoticeBar* key = bar(v, u"notice:quickAddKey"_s);
        QVERIFY(saving && key && saving->isVisible() && key->isVisible());
        const QRect footer = inView(view.footer(), &view);
        const QRect savingBox = inView(saving, &view);
        const QRect keyBox = inView(key, &view);
        QVERIFY(footer.bottom() < savingBox.top());
        QVERIFY(savingBox.bottom() < keyBox.top());
        QVERIFY(keyBox.bottom() < inView(view.addField(), &view).top());
        QCOMPARE(saving->toolTip(), savingNotice().detail);
        // A save notice stays: it has no close control, and nothing to press.
        QVERIFY(!saving->dismissButton()->isVisible());
        QVERIFY(!saving->actionButton()->isVisible());
        QVERIFY(key->dismissButton()->isVisible());
        QCOMPARE(key->actionButton()->text(), u"Choose…"_s);
        // WHEN they are gone, the entry field is back where it was
        board.withdraw(Notice::Topic::saving);
        board.withdraw(Notice::Topic::quickAddKey);
        QApplication::processEvents();
        QCOMPARE(inView(view.addField(), &view).top(), fieldTop);
    }

    void shouldPassOnTheButtonAndTheCloseControl() {
        NoticeBoard board;
        ViewFixture v;
        v.notices = &board;
        v.start({task(u"Pay rent"_s)});
        board.post(keyNotice());
        QApplication::processEvents();
        QSignalSpy invoked(&board, &NoticeBoard::actionInvoked);
        QTest::mouseClick(bar(v, u"notice:quickAddKey"_s)->actionButton(), Qt::LeftButton);
        QCOMPARE(invoked.count(), 1);
        QCOMPARE(invoked.first().first().value<Notice::Topic>(), Notice::Topic::quickAddKey);
        QTest::mouseClick(bar(v, u"notice:quickAddKey"_s)->dismissButton(), Qt::LeftButton);
        QVERIFY(!board.find(Notice::Topic::quickAddKey));
        QApplication::processEvents();
        QVERIFY(!bar(v, u"notice:quickAddKey"_s));
        // The save notice cannot be closed.
        board.post(savingNotice());
        board.dismiss(Notice::Topic::saving);
        QVERIFY(board.find(Notice::Topic::saving));
    }

    // A narrow window wraps the text under nothing: the button and the cross keep their place
    // beside it, and every word stays inside the strip.
    void shouldWrapALongNoticeInANarrowWindow() {
        NoticeBar bar;
        bar.setText(keyNotice().text + u" "_s + savingNotice().text);
        bar.setActionTitle(u"Choose…"_s);
        bar.setDismissible(true);
        const int oneLine = NoticeBar().heightForWidth(240);
        bar.resize(240, bar.heightForWidth(240));
        bar.show();
        QVERIFY(bar.height() > oneLine + 20);
        const QRect text = bar.textBlock()->geometry();
        const QRect action = bar.actionButton()->geometry();
        const QRect close = bar.dismissButton()->geometry();
        QVERIFY(!text.intersects(action));
        QVERIFY(!action.intersects(close));
        QVERIFY(bar.rect().contains(text) && bar.rect().contains(action) &&
                bar.rect().contains(close));
        QCOMPARE(text.height(), bar.textBlock()->heightForWidth(text.width()));
    }
};

QTEST_MAIN(NoticeBarTest)
#include "tst_notice_bar.moc"
