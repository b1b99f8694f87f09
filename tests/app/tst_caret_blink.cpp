#include "app/caret_blink.h"
#include "support/manual_time.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace wendle;
using namespace wendle::test;

class CaretBlinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldBlinkOnlyForAWhileAfterInput() {
        QApplication::setCursorFlashTime(1000);
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        QLineEdit field;
        {
            CaretBlink blink(time);
            QVERIFY(!blink.isBlinking()); // an idle start is still

            QTest::keyClick(&field, Qt::Key_A);
            QCOMPARE(QApplication::cursorFlashTime(), 1000);
            time.advance(CaretBlink::blinkForMs - 1);
            QVERIFY(blink.isBlinking());
            QTest::mouseClick(&field, Qt::LeftButton); // input starts the while again
            time.advance(CaretBlink::blinkForMs - 1);
            QVERIFY(blink.isBlinking());
            time.advance(1);
            QVERIFY(!blink.isBlinking());
            QCOMPARE(time.pendingCount(), 0);
        }
        QCOMPARE(QApplication::cursorFlashTime(), 1000);
    }

    void shouldKeepBlinkingOffWhenTheDesktopTurnedItOff() {
        QApplication::setCursorFlashTime(0);
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        QLineEdit field;
        CaretBlink blink(time);
        QTest::keyClick(&field, Qt::Key_A);
        QVERIFY(!blink.isBlinking());
        QCOMPARE(time.pendingCount(), 0);
    }
};

QTEST_MAIN(CaretBlinkTest)
#include "tst_caret_blink.moc"
