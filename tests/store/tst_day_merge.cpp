#include "store/day_merge.h"
#include "store/day_notation.h"

#include <QTest>

using namespace wendle;
using namespace wendle::test;

Q_DECLARE_METATYPE(wendle::MergeSide)

class DayMergeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row: the version both sides came from, Wendle's, the other program's, which of the
    // two changed last, and the merge (day_notation.h).
    void shouldMergeBothSidesChanges_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<MergeSide>("newer");
        QTest::addColumn<QString>("merged");
        const MergeSide ours = MergeSide::ours;
        const MergeSide theirs = MergeSide::theirs;

        QTest::newRow("nothing changed") << "a b"
                                         << "a b"
                                         << "a b" << ours << "a b";
        QTest::newRow("added at the end on both sides") << "a"
                                                        << "a x"
                                                        << "a y" << ours << "a x y";
        QTest::newRow("added at the top on both sides") << "a"
                                                        << "x a"
                                                        << "y a" << ours << "x y a";
        QTest::newRow("added in the middle there") << "a b"
                                                   << "a b"
                                                   << "a y b" << ours << "a y b";
        QTest::newRow("removed there, unchanged here") << "a b c"
                                                       << "a b c"
                                                       << "a c" << ours << "a c";
        QTest::newRow("removed here, unchanged there") << "a b c"
                                                       << "a c"
                                                       << "a b c" << theirs << "a c";
        QTest::newRow("removed on both sides") << "a b"
                                               << "a"
                                               << "a" << ours << "a";
        QTest::newRow("removed here, changed there") << "a b"
                                                     << "a"
                                                     << "a b=Bread" << ours << "a b=Bread";
        QTest::newRow("changed here, removed there") << "a b"
                                                     << "a b+"
                                                     << "a" << theirs << "a b+";
        QTest::newRow("different fields of one task") << "a"
                                                      << "a+"
                                                      << "a!" << ours << "a+!";
        QTest::newRow("text changed there") << "a"
                                            << "a^"
                                            << "a=Oat_milk" << ours << "a^=Oat_milk";
        QTest::newRow("the same text on both sides") << "a"
                                                     << "a=Oat"
                                                     << "a=Oat" << theirs << "a=Oat";
        QTest::newRow("both texts changed, ours newer")
            << "a=Milk"
            << "a=Oat_milk"
            << "a=Soy_milk" << ours << "a=Oat_milk//Soy_milk";
        QTest::newRow("both texts changed, theirs newer")
            << "a=Milk"
            << "a=Oat_milk"
            << "a=Soy_milk" << theirs << "a=Soy_milk//Oat_milk";
        QTest::newRow("added on both sides with other texts")
            << ""
            << "a=Call_Sam"
            << "a=Call_Sam_back" << ours << "a=Call_Sam//Call_Sam_back";
        QTest::newRow("notes added on both sides")
            << "a//eggs"
            << "a//eggs//milk"
            << "a//eggs//bread" << ours << "a//eggs//milk//bread";
        QTest::newRow("note removed here, added there")
            << "a//eggs//milk"
            << "a//milk"
            << "a//eggs//milk//bread" << ours << "a//milk//bread";
        QTest::newRow("note edited on both sides") << "a//eggs"
                                                   << "a//6_eggs"
                                                   << "a//12_eggs" << ours << "a//6_eggs//12_eggs";
        QTest::newRow("reordered there, added here") << "a b c"
                                                     << "a b c x"
                                                     << "c a b" << ours << "c a b x";
        QTest::newRow("reordered on both sides, ours newer") << "a b c"
                                                             << "b a c"
                                                             << "a c b" << ours << "b a c";
        QTest::newRow("reordered on both sides, theirs newer") << "a b c"
                                                               << "b a c"
                                                               << "a c b" << theirs << "a c b";
        QTest::newRow("pinned stays at the top") << "a"
                                                 << "x a"
                                                 << "p^ a" << ours << "p^ x a";

        QTest::newRow("to tomorrow here, changed there") << "a b"
                                                         << "a | b"
                                                         << "a b=Bread" << ours << "a | b=Bread";
        QTest::newRow("to a later day there, changed here")
            << "a b"
            << "a b=Bread"
            << "a | | 17:b" << ours << "a | | 17:b=Bread";
        QTest::newRow("moved to two places, ours newer") << "a b"
                                                         << "a | b"
                                                         << "a | | 17:b" << ours << "a | b";
        QTest::newRow("moved to two places, theirs newer")
            << "a b"
            << "a | b"
            << "a | | 17:b" << theirs << "a | | 17:b";
        QTest::newRow("brought forward there") << "a | | 17:b"
                                               << "a | | 17:b"
                                               << "a b" << ours << "a b";
        QTest::newRow("scheduled day changed on both sides") << "| | 17:b"
                                                             << "| | 18:b"
                                                             << "| | 19:b" << theirs << "| | 19:b";

        QTest::newRow("filed on both sides") << "a+"
                                             << "| | | 15:f+=A"
                                             << "| | | 15:g+=A" << ours << "| | | 15:f+=A";
        QTest::newRow("filed twice on one side stays twice")
            << ""
            << "| | | 15:f+=A g+=A"
            << "| | | 15:h+=A" << ours << "| | | 15:f+=A g+=A";
        QTest::newRow("filed here, entry removed there")
            << "| | | 14:p q"
            << "| | | 15:r; 14:p q"
            << "| | | 14:q" << ours << "| | | 15:r; 14:q";
        QTest::newRow("a day emptied there") << "| | | 14:p"
                                             << "| | | 14:p"
                                             << "" << ours << "";
        QTest::newRow("a day emptied there, added to here") << "| | | 14:p"
                                                            << "| | | 14:p r"
                                                            << "" << ours << "| | | 14:r";
        QTest::newRow("an entry moved to another day there, changed here")
            << "| | | 14:p"
            << "| | | 14:p=Rent"
            << "| | | 13:p" << ours << "| | | 13:p=Rent";
        QTest::newRow("an entry's text changed on both sides")
            << "| | | 14:p"
            << "| | | 14:p=Rent"
            << "| | | 14:p=Rent_paid" << ours << "| | | 14:p=Rent//Rent_paid";
    }

    void shouldMergeBothSidesChanges() {
        QFETCH(QString, base);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(MergeSide, newer);
        QFETCH(QString, merged);
        const DayLists result = mergeDayLists(notation::lists(base), notation::lists(ours),
                                              notation::lists(theirs), newer);
        QCOMPARE(notation::write(result), notation::write(notation::lists(merged)));
    }

    // The day file encoder reuses the encoded form of every archive day whose entry list is
    // still the one it encoded: a merge must not copy the days it leaves alone.
    void shouldKeepUnchangedArchiveDaysShared() {
        const DayLists base = notation::lists(QStringLiteral("a | | | 14:p; 13:q"));
        DayLists ours = base;
        ours.items.append(notation::task(QStringLiteral("b")));
        DayLists theirs = notation::lists(QStringLiteral("a=Apples | | | 14:p; 13:q"));
        const DayLists merged = mergeDayLists(base, ours, theirs, MergeSide::ours);
        QCOMPARE(notation::write(merged), QStringLiteral("a=Apples b |  |  | 14:p; 13:q"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(merged.archive[i].items.constData() == ours.archive[i].items.constData());
    }
};

QTEST_GUILESS_MAIN(DayMergeTest)
#include "tst_day_merge.moc"
