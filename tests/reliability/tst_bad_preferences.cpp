// A preferences file written by hand or by something else: values of the wrong type, payloads
// that claim gigabytes, binary garbage. Every setting falls back to its default, the former
// product's file cannot smuggle a wrong type in, and the application still comes up.
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "language/i18n.h"
#include "platform/desktop_notification_center.h"
#include "state/interface_language.h"
#include "state/palette.h"
#include "state/preferences.h"
#include "state/uistate.h"
#include "store/store.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Every key the shell reads, each with a value that is not a string (or, for the frame, not a
// byte array), in the forms QSettings itself writes.
const QByteArray wrongTypes = "[General]\n"
                              "fontDesign=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n" // an int
                              "textSize=large, small\n"                           // a list
                              "language=@ByteArray(de)\n"
                              "paperTone=@Rect(1 2 3 4)\n"
                              "margin=@Size(3 4)\n"
                              "appearance=@Variant(\\0\\0\\0\\x1\\x1)\n" // a bool
                              "NSWindow%20Frame%20PlumeWindow=a text, not a geometry\n"
                              "quickAddKey=@Point(1 2)\n"
                              "testArrival=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                              "migratedFromPlume=@Size(1 1)\n";

// Payloads that lie: a string claiming 2 GB, a type that does not exist, a cut-off stream.
const QByteArray lyingPayloads =
    "[General]\n"
    "fontDesign=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xf0abc)\n"
    "textSize=@Variant(\\0\\0\\xff\\xff\\0\\0\\0\\0)\n"
    "language=@Variant(\\0\\0\\0)\n"
    "paperTone=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n"
    "margin=@Variant(\n"
    "appearance=@Variant(\\0\\0\\0\\b\\x7f\\xff\\xff\\xff)\n"
    "NSWindow%20Frame%20PlumeWindow=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n";

QByteArray garbage(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(20260615);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class BadPreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(u"Wendle.conf"_s); }

private Q_SLOTS:
    void init() { I18n::setLang(u"en"_s); }

    void shouldFallBackToEveryDefault_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wrong types") << wrongTypes;
        QTest::newRow("lying payloads") << lyingPayloads;
        QTest::newRow("1 MB of random bytes") << garbage(1 << 20);
        QTest::newRow("a 50 MB line") << "[General]\nfontDesign=" + QByteArray(50 << 20, 'x');
        QTest::newRow("a 50 MB section name") << "[" + QByteArray(50 << 20, 's');
    }
    void shouldFallBackToEveryDefault() {
        QFETCH(QByteArray, bytes);
        write(path(), bytes);
        QSettings prefs(path(), QSettings::IniFormat);
        prefs.setFallbacksEnabled(false);

        // A value that is not a string reads as the default; one that is a string stays as
        // stored, and every value derived from it treats an unknown one as the default.
        const UIState ui(&prefs);
        const InterfaceLanguage language(ui);
        QCOMPARE(ui.design(), FontDesign::standard);
        QCOMPARE(ui.baseSize(), 13);
        QCOMPARE(ui.listInset(), 16);
        QCOMPARE(Palette::paper(ui.appearance()), Palette::paperVariants(u"warm"_s).light);
        QCOMPARE(I18n::lang(), I18n::resolve(u"system"_s));
    }

    void shouldReadEveryValueOfTheWrongTypeAsTheDefault() {
        write(path(), wrongTypes);
        QSettings prefs(path(), QSettings::IniFormat);
        const UIState ui(&prefs);
        QCOMPARE(ui.fontDesign(), u"system"_s);
        QCOMPARE(ui.textSize(), u"medium"_s);
        QCOMPARE(ui.language(), u"system"_s);
        QCOMPARE(ui.paperTone(), u"warm"_s);
        QCOMPARE(ui.margin(), u"standard"_s);
        QCOMPARE(preferences::readString(prefs, preferences::appearance, u"system"_s), u"system"_s);
    }

    void shouldNotTakeWrongTypesFromTheFormerProduct() {
        const QString former = dir.filePath(u"plume.conf"_s);
        write(former, wrongTypes);
        QFile::remove(path());
        QSettings prefs(path(), QSettings::IniFormat);
        const QSettings formerPrefs(former, QSettings::IniFormat);
        preferences::copyFormerSuite(prefs, formerPrefs);
        const UIState ui(&prefs);
        QCOMPARE(ui.fontDesign(), u"system"_s);
        QCOMPARE(ui.textSize(), u"medium"_s);
        QCOMPARE(ui.language(), u"system"_s);
        QCOMPARE(ui.paperTone(), u"warm"_s);
    }

    // The whole launch reads the frame, the quick-add key, the appearance and the test
    // arrival from the same file.
    void shouldLaunchWithTheDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wrong types") << wrongTypes;
        QTest::newRow("lying payloads") << lyingPayloads;
        QTest::newRow("1 MB of random bytes") << garbage(1 << 20);
    }
    void shouldLaunchWithTheDefaults() {
        QFETCH(QByteArray, bytes);
        write(path(), bytes);
        QSettings prefs(path(), QSettings::IniFormat);
        ManualTime time(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        QTemporaryDir data;
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = data.path();
        services.clock = &time;
        services.scheduler = &time;
        DesktopServices desktop;
        provideRealDesktop(services, desktop);
        AppDelegate delegate(services);
        delegate.applicationDidFinishLaunching();

        QVERIFY(delegate.window() && delegate.window()->isVisible());
        QCOMPARE(delegate.window()->size(), MainWindow::contentSize); // no frame restored
        QVERIFY(!delegate.ui().appearance().dark);
        QCOMPARE(delegate.ui().paperTone(), u"warm"_s);
        QCOMPARE(delegate.store().items().size(), 4);
        QVERIFY(delegate.notifications().pendingRequests().isEmpty()); // no test arrival
    }
};

QTEST_MAIN(BadPreferencesTest)
#include "tst_bad_preferences.moc"
