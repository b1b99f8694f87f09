#include "state/preferences.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;

class FormerSuiteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    std::unique_ptr<QSettings> standard() {
        return std::make_unique<QSettings>(dir->filePath(u"Wendle/Wendle.conf"_s),
                                           QSettings::IniFormat);
    }
    std::unique_ptr<QSettings> former() {
        return std::make_unique<QSettings>(dir->filePath(u"harrowmede/plume.conf"_s),
                                           QSettings::IniFormat);
    }
    void writeFormer(const QString& key, const QVariant& value) {
        auto f = former();
        f->setValue(key, value);
        f->sync();
    }
    void copy() { preferences::copyFormerSuite(*standard(), *former()); }

private Q_SLOTS:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void shouldCopyTheFiveKeysOnFirstStart() {
        writeFormer(u"fontDesign"_s, u"serif"_s);
        writeFormer(u"textSize"_s, u"large"_s);
        writeFormer(u"language"_s, u"de"_s);
        writeFormer(u"paperTone"_s, u"plain"_s);
        writeFormer(u"NSWindow Frame PlumeWindow"_s, QByteArray("\x01\xd9\xd0\xcb", 4));
        writeFormer(u"margin"_s, u"flush"_s);
        writeFormer(u"appearance"_s, u"dark"_s);
        copy();
        const auto s = standard();
        QCOMPARE(s->value(u"fontDesign"_s).toString(), u"serif"_s);
        QCOMPARE(s->value(u"textSize"_s).toString(), u"large"_s);
        QCOMPARE(s->value(u"language"_s).toString(), u"de"_s);
        QCOMPARE(s->value(u"paperTone"_s).toString(), u"plain"_s);
        QCOMPARE(s->value(u"NSWindow Frame PlumeWindow"_s).toByteArray(),
                 QByteArray("\x01\xd9\xd0\xcb", 4));
        QVERIFY(!s->contains(u"margin"_s));
        QVERIFY(!s->contains(u"appearance"_s));
        QCOMPARE(s->value(u"migratedFromPlume"_s).toBool(), true);
    }

    void shouldNeverOverwriteAStoredValue() {
        {
            auto s = standard();
            s->setValue(u"textSize"_s, u"small"_s);
        }
        writeFormer(u"textSize"_s, u"large"_s);
        writeFormer(u"fontDesign"_s, u"serif"_s);
        copy();
        QCOMPARE(standard()->value(u"textSize"_s).toString(), u"small"_s);
        QCOMPARE(standard()->value(u"fontDesign"_s).toString(), u"serif"_s);
    }

    void shouldCopyOnlyOnce() {
        writeFormer(u"fontDesign"_s, u"serif"_s);
        copy();
        writeFormer(u"fontDesign"_s, u"rounded"_s);
        writeFormer(u"textSize"_s, u"large"_s);
        copy();
        QCOMPARE(standard()->value(u"fontDesign"_s).toString(), u"serif"_s);
        QVERIFY(!standard()->contains(u"textSize"_s));
    }

    void shouldTryAgainLaterWhenTheFormerSuiteIsMissing() {
        copy();
        QVERIFY(!standard()->contains(u"migratedFromPlume"_s));
        writeFormer(u"language"_s, u"ja"_s);
        copy();
        QCOMPARE(standard()->value(u"language"_s).toString(), u"ja"_s);
        QCOMPARE(standard()->value(u"migratedFromPlume"_s).toBool(), true);
    }

    void shouldReadOnlyStringsAsStrings() {
        auto s = standard();
        s->setValue(u"textSize"_s, u"large"_s);
        s->setValue(u"margin"_s, QStringList{u"a"_s, u"b"_s});
        QCOMPARE(preferences::readString(*s, preferences::textSize, u"medium"_s), u"large"_s);
        QCOMPARE(preferences::readString(*s, preferences::margin, u"standard"_s), u"standard"_s);
        QCOMPARE(preferences::readString(*s, preferences::fontDesign, u"system"_s), u"system"_s);
    }
};

QTEST_GUILESS_MAIN(FormerSuiteTest)
#include "tst_former_suite.moc"
