#include "language/i18n.h"
#include "state/interface_language.h"
#include "state/uistate.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;

class UIStateTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<QSettings> prefs;

    std::unique_ptr<QSettings> openPrefs() {
        return std::make_unique<QSettings>(dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat);
    }

private Q_SLOTS:
    void init() {
        QFile::remove(dir.filePath(u"Wendle.conf"_s));
        prefs = openPrefs();
        I18n::setLang(u"en"_s);
    }

    void shouldStartFromDefaultsWithNothingStored() {
        UIState ui(prefs.get());
        QCOMPARE(ui.compact(), false);
        QCOMPARE(ui.showingArchive(), false);
        QCOMPARE(ui.archiveViewingFuture(), false);
        QCOMPARE(ui.archiveQuery(), QString());
        QCOMPARE(ui.fontDesign(), u"system"_s);
        QCOMPARE(ui.textSize(), u"medium"_s);
        QCOMPARE(ui.language(), u"system"_s);
        QCOMPARE(ui.paperTone(), u"warm"_s);
        QCOMPARE(ui.margin(), u"standard"_s);
        QCOMPARE(ui.listInset(), 16);
        QCOMPARE(ui.baseSize(), 13);
        QCOMPARE(ui.design(), FontDesign::standard);
        QCOMPARE(ui.nsBaseFont().pixelSize(), 13);
        QVERIFY2(prefs->allKeys().isEmpty(), "creating writes nothing back");
    }

    void shouldReadStoredSettingsAndApplyTheLanguageOnlyThroughItsOwner() {
        prefs->setValue(u"language"_s, u"de"_s);
        prefs->setValue(u"paperTone"_s, u"plain"_s);
        prefs->setValue(u"fontDesign"_s, u"serif"_s);
        UIState ui(prefs.get());
        QCOMPARE(ui.language(), u"de"_s);
        QCOMPARE(ui.appearance().tone, u"plain"_s);
        QCOMPARE(ui.design(), FontDesign::serif);
        QCOMPARE(I18n::lang(), u"en"_s); // the display state alone sets nothing for the process

        const InterfaceLanguage language(ui);
        QCOMPARE(I18n::lang(), u"de"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), u"Schließen"_s);
    }

    void shouldSwitchQtsOwnTextsBeforeAnnouncingTheLanguage() {
        UIState ui(prefs.get());
        const InterfaceLanguage language(ui);
        QString heard;
        connect(&ui, &UIState::languageChanged, this,
                [&] { heard = QCoreApplication::translate("QPlatformTheme", "Close"); });
        ui.setLanguage(u"fr"_s);
        QCOMPARE(heard, u"Fermer"_s);
        ui.setLanguage(u"en"_s);
        QCOMPARE(heard, u"Close"_s);
    }

    void shouldTreatAValueThatIsNotAStringAsMissing() {
        prefs->setValue(u"textSize"_s, QStringList{u"large"_s, u"small"_s});
        UIState ui(prefs.get());
        QCOMPARE(ui.textSize(), u"medium"_s);
    }

    void shouldDeriveValuesFromStoredStrings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("listInset");
        QTest::addColumn<int>("baseSize");
        QTest::addColumn<FontDesign>("design");

        const auto fd = FontDesign::standard;
        QTest::newRow("margin narrow") << u"margin"_s << u"narrow"_s << 10 << 13 << fd;
        QTest::newRow("margin flush") << u"margin"_s << u"flush"_s << 4 << 13 << fd;
        QTest::newRow("margin standard") << u"margin"_s << u"standard"_s << 16 << 13 << fd;
        QTest::newRow("margin Narrow is unknown") << u"margin"_s << u"Narrow"_s << 16 << 13 << fd;
        QTest::newRow("text small") << u"textSize"_s << u"small"_s << 16 << 12 << fd;
        QTest::newRow("text large") << u"textSize"_s << u"large"_s << 16 << 15 << fd;
        QTest::newRow("text huge is unknown") << u"textSize"_s << u"huge"_s << 16 << 13 << fd;
        QTest::newRow("font serif")
            << u"fontDesign"_s << u"serif"_s << 16 << 13 << FontDesign::serif;
        QTest::newRow("font rounded")
            << u"fontDesign"_s << u"rounded"_s << 16 << 13 << FontDesign::rounded;
        QTest::newRow("font Serif is unknown") << u"fontDesign"_s << u"Serif"_s << 16 << 13 << fd;
    }

    void shouldDeriveValuesFromStoredStrings() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        prefs->setValue(key, stored);
        UIState ui(prefs.get());
        // An unknown string is kept as it was stored.
        const QString field = key == u"margin"     ? ui.margin()
                              : key == u"textSize" ? ui.textSize()
                                                   : ui.fontDesign();
        QCOMPARE(field, stored);
        QTEST(ui.listInset(), "listInset");
        QTEST(ui.baseSize(), "baseSize");
        QTEST(ui.design(), "design");
        QCOMPARE(ui.nsBaseFont().pixelSize(), ui.baseSize());
    }

    void shouldPersistEachAssignmentAtOnce() {
        UIState ui(prefs.get());
        ui.setMargin(u"flush"_s);
        ui.setTextSize(u"large"_s);
        ui.setFontDesign(u"rounded"_s);
        ui.setPaperTone(u"plain"_s);
        ui.setLanguage(u"fr"_s);
        QCOMPARE(ui.listInset(), 4);
        QCOMPARE(ui.appearance().tone, u"plain"_s);

        const auto reread = openPrefs();
        QCOMPARE(reread->value(u"margin"_s).toString(), u"flush"_s);
        QCOMPARE(reread->value(u"textSize"_s).toString(), u"large"_s);
        QCOMPARE(reread->value(u"fontDesign"_s).toString(), u"rounded"_s);
        QCOMPARE(reread->value(u"paperTone"_s).toString(), u"plain"_s);
        QCOMPARE(reread->value(u"language"_s).toString(), u"fr"_s);
        UIState next(reread.get());
        QCOMPARE(next.margin(), u"flush"_s);
        QCOMPARE(next.language(), u"fr"_s);
    }

    void shouldWriteAnUnchangedValueButNotAnnounceIt() {
        UIState ui(prefs.get());
        QSignalSpy margins(&ui, &UIState::marginChanged);
        ui.setMargin(u"standard"_s);
        QCOMPARE(margins.count(), 0);
        QCOMPARE(openPrefs()->value(u"margin"_s).toString(), u"standard"_s);
        ui.setMargin(u"narrow"_s);
        QCOMPARE(margins.count(), 1);
        QCOMPARE(margins.at(0).at(0).toString(), u"narrow"_s);
    }

    void shouldKeepTransientStateOutOfThePreferences() {
        UIState ui(prefs.get());
        QSignalSpy compact(&ui, &UIState::compactChanged);
        QSignalSpy query(&ui, &UIState::archiveQueryChanged);
        ui.setCompact(true);
        ui.setCompact(true);
        ui.setShowingArchive(true);
        ui.setArchiveViewingFuture(true);
        ui.setArchiveQuery(u"milk"_s);
        QCOMPARE(compact.count(), 1);
        QCOMPARE(query.count(), 1);
        QVERIFY(openPrefs()->allKeys().isEmpty());
        UIState next(prefs.get());
        QCOMPARE(next.compact(), false);
        QCOMPARE(next.archiveQuery(), QString());
    }

    void shouldMakeDesignFontsAtPixelSizes() {
        const QFont serif = UIState::designFont(FontDesign::serif, 14, QFont::DemiBold);
        QCOMPARE(serif.pixelSize(), 14);
        QCOMPARE(serif.weight(), QFont::DemiBold);
        QCOMPARE(serif.styleHint(), QFont::Serif);
        // Without an installed rounded family the system font stands in.
        const QFont rounded = UIState::designFont(FontDesign::rounded, 12);
        QCOMPARE(rounded.pixelSize(), 12);
    }
};

QTEST_MAIN(UIStateTest)
#include "tst_uistate.moc"
