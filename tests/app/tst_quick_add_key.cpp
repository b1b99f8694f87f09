// The quick-add key as the user chooses it: the preference, the trial of a new key, the
// notice, and the dialog of the "Quick-Add Key…" command, over a way of holding keys that
// answers as the test says.
#include "app/quick_add_key.h"
#include "app/quick_add_key_dialog.h"
#include "app/quick_add_key_text.h"
#include "app/single_key_edit.h"
#include "language/i18n.h"
#include "state/notice_board.h"
#include "state/quick_add_key_preference.h"
#include "support/fake_hot_key_backend.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

using Status = GlobalHotKey::Status;

const QKeyCombination ctrlAltT = Qt::CTRL | Qt::ALT | Qt::Key_T;
const QKeyCombination ctrlAltK = Qt::CTRL | Qt::ALT | Qt::Key_K;

struct KeyFixture {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    FakeHotKeyBackend* desktop = nullptr;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<QuickAddKey> key;

    QuickAddKey& start(const GlobalHotKey::State& answer = {Status::held, {}, false}) {
        auto backend = std::make_unique<FakeHotKeyBackend>(answer);
        desktop = backend.get();
        std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
        backends.push_back(std::move(backend));
        key.reset();
        hotKey = std::make_unique<GlobalHotKey>(std::move(backends));
        key = std::make_unique<QuickAddKey>(prefs, *hotKey);
        key->start();
        return *key;
    }
    QString stored() const { return prefs.value(u"quickAddKey"_s).toString(); }
};

} // namespace

class QuickAddKeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { I18n::setLang(u"en"_s); }

    void shouldReadThePreference_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("key");
        QTest::newRow("nothing") << QVariant() << u"Ctrl+Alt+T"_s;
        QTest::newRow("a key") << QVariant(u"Ctrl+Shift+F5"_s) << u"Ctrl+Shift+F5"_s;
        QTest::newRow("none") << QVariant(u"none"_s) << QString();
        QTest::newRow("empty") << QVariant(QString()) << u"Ctrl+Alt+T"_s;
        QTest::newRow("no key") << QVariant(u"Ctrl+Gibberish"_s) << u"Ctrl+Alt+T"_s;
        QTest::newRow("a sequence") << QVariant(u"Ctrl+K, Ctrl+J"_s) << u"Ctrl+K"_s;
        QTest::newRow("not a string") << QVariant(12) << u"Ctrl+Alt+T"_s;
    }
    void shouldReadThePreference() {
        QFETCH(QVariant, stored);
        QFETCH(QString, key);
        KeyFixture f;
        if (stored.isValid())
            f.prefs.setValue(u"quickAddKey"_s, stored);
        QCOMPARE(preferences::readQuickAddKey(f.prefs).toString(QKeySequence::PortableText), key);
    }

    void shouldStoreATriedKeyOnlyOnceItWorks() {
        // GIVEN Ctrl+Alt+T held
        KeyFixture f;
        QuickAddKey& key = f.start();
        QCOMPARE(key.state().status, Status::held);
        QSignalSpy changed(&key, &QuickAddKey::changed);
        // WHEN another application holds the key tried
        f.desktop->answer = {Status::taken, {}, false};
        key.tryKey(QKeySequence(ctrlAltK));
        // THEN it is not stored and Ctrl+Alt+T is taken up again
        QCOMPARE(key.lastTrial().key, QKeySequence(ctrlAltK));
        QCOMPARE(key.lastTrial().state.status, Status::taken);
        QCOMPARE(f.stored(), QString());
        QCOMPARE(key.key(), QKeySequence(ctrlAltT));
        QCOMPARE(f.desktop->grabs, (QList<QKeyCombination>{ctrlAltT, ctrlAltK, ctrlAltT}));
        // WHEN a key that works is tried
        f.desktop->answer = {Status::held, {}, false};
        key.tryKey(QKeySequence(ctrlAltK));
        // THEN it is stored and in force at once
        QCOMPARE(f.stored(), u"Ctrl+Alt+K"_s);
        QCOMPARE(key.key(), QKeySequence(ctrlAltK));
        QCOMPARE(key.state().status, Status::held);
        QVERIFY(changed.count() > 0);
        // and "None" gives the key up, stored as such
        key.tryKey({});
        QCOMPARE(f.stored(), u"none"_s);
        QCOMPARE(key.state().status, Status::off);
        QCOMPARE(f.desktop->grabs.size(), 4);
    }

    void shouldFireForTheKeyHeld() {
        KeyFixture f;
        QuickAddKey& key = f.start();
        QSignalSpy pressed(&key, &QuickAddKey::pressed);
        f.desktop->pressKey();
        QVERIFY(pressed.wait(1000));
    }

    // The notice says what is wrong and offers another key where one could help.
    void shouldSayWhatStopsTheKey_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onlyInX11");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("choose");
        QTest::newRow("held") << int(Status::held) << false << QString() << false;
        QTest::newRow("asked") << int(Status::pending) << false << QString() << false;
        QTest::newRow("taken") << int(Status::taken) << false
                               << u"Ctrl+Alt+T is used by another application."_s << true;
        QTest::newRow("refused") << int(Status::refused) << false
                                 << u"The desktop did not allow Ctrl+Alt+T as the quick-add key."_s
                                 << true;
        QTest::newRow("silent") << int(Status::noAnswer) << false
                                << u"The desktop has not answered the request for Ctrl+Alt+T."_s
                                << true;
        QTest::newRow("no global keys")
            << int(Status::unsupported) << false
            << u"This desktop offers no global keys: Ctrl+Alt+T does nothing here."_s << false;
        QTest::newRow("X11 only") << int(Status::held) << true
                                  << u"Ctrl+Alt+T works only inside X11 applications: this "
                                     u"desktop offers no global shortcuts."_s
                                  << false;
    }
    void shouldSayWhatStopsTheKey() {
        QFETCH(int, status);
        QFETCH(bool, onlyInX11);
        QFETCH(QString, text);
        QFETCH(bool, choose);
        KeyFixture f;
        QuickAddKey& key = f.start({Status(status), {}, onlyInX11});
        const auto notice = quickAddKeyNotice(key.key(), key.state());
        QCOMPARE(notice.has_value(), !text.isEmpty());
        if (!notice)
            return;
        QCOMPARE(notice->text, text);
        QCOMPARE(notice->actionTitle.isEmpty(), !choose);
        QVERIFY(notice->dismissible);
    }

    void shouldNameTheTriggerTheDesktopReports() {
        KeyFixture f;
        QuickAddKey& key = f.start({Status::held, u"Super+Q"_s, false});
        QCOMPARE(quickAddKeyName(key.key(), key.state()), u"Super+Q"_s);
        QCOMPARE(quickAddKeyStatus(key.key(), key.state()),
                 u"Super+Q works: it brings Wendle forward from anywhere."_s);
    }

    void shouldTryEachKeyPressedInTheDialog() {
        // GIVEN the dialog over a key another application holds
        KeyFixture f;
        QuickAddKey& key = f.start({Status::taken, {}, false});
        QuickAddKeyDialog dialog(key);
        dialog.show();
        auto* edit = dialog.findChild<SingleKeyEdit*>(u"quickAddKeyEdit"_s);
        auto* status = dialog.findChild<QLabel*>(u"quickAddKeyStatus"_s);
        QVERIFY(edit && status);
        QCOMPARE(status->text(), u"Ctrl+Alt+T is used by another application."_s);
        QCOMPARE(edit->keySequence(), QKeySequence(ctrlAltT));

        // WHEN a key without Ctrl, Alt or Super is pressed: it is not even tried
        QTest::keyClick(edit, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(status->text(), u"Use Ctrl, Alt or Super with the key."_s);
        QCOMPARE(f.desktop->grabs.size(), 1);

        // WHEN a taken key is pressed
        QTest::keyClick(edit, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(status->text(), u"Ctrl+Alt+J is used by another application. Ctrl+Alt+T stays "
                                 u"the quick-add key."_s);
        QCOMPARE(f.stored(), QString());

        // WHEN a free one is pressed, at once, without waiting for more keys
        f.desktop->answer = {Status::held, {}, false};
        QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(status->text(), u"Ctrl+Alt+K works: it brings Wendle forward from anywhere."_s);
        QCOMPARE(f.stored(), u"Ctrl+Alt+K"_s);
        QCOMPARE(edit->keySequence(), QKeySequence(ctrlAltK));

        // WHEN None, then the default
        dialog.findChild<QPushButton*>(u"noQuickAddKey"_s)->click();
        QCOMPARE(f.stored(), u"none"_s);
        QCOMPARE(status->text(),
                 u"No quick-add key: the tray and a new launch bring Wendle forward."_s);
        auto* reset = dialog.findChild<QPushButton*>(u"resetQuickAddKey"_s);
        QCOMPARE(reset->text(), u"Reset to Ctrl+Alt+T"_s);
        reset->click();
        QCOMPARE(f.stored(), u"Ctrl+Alt+T"_s);
        QCOMPARE(key.state().status, Status::held);
    }

    // Under X11 a key another client holds goes to that client: only its modifiers arrive.
    void shouldSayWhenNoKeyReachedTheDialog() {
        KeyFixture f;
        QuickAddKey& key = f.start();
        QuickAddKeyDialog dialog(key);
        auto* edit = dialog.findChild<SingleKeyEdit*>(u"quickAddKeyEdit"_s);
        QTest::keyPress(edit, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(edit, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyRelease(edit, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyRelease(edit, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(dialog.findChild<QLabel*>(u"quickAddKeyStatus"_s)->text(),
                 u"No key reached Wendle: another application may hold it."_s);
        QCOMPARE(edit->keySequence(), QKeySequence(ctrlAltT));
        QCOMPARE(f.desktop->grabs.size(), 1);
    }

    // The portal answers later; the dialog says it is asking meanwhile.
    void shouldSayTheKeyIsBeingTriedUntilTheDesktopAnswers() {
        KeyFixture f;
        QuickAddKey& key = f.start();
        QuickAddKeyDialog dialog(key);
        auto* status = dialog.findChild<QLabel*>(u"quickAddKeyStatus"_s);
        f.desktop->answer = {Status::pending, {}, false};
        QTest::keyClick(dialog.findChild<SingleKeyEdit*>(u"quickAddKeyEdit"_s), Qt::Key_K,
                        Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(key.trying());
        QCOMPARE(status->text(), u"Trying Ctrl+Alt+K…"_s);
        QCOMPARE(f.stored(), QString());
        f.desktop->change({Status::held, u"Ctrl+Alt+K"_s, false});
        QVERIFY(!key.trying());
        QCOMPARE(f.stored(), u"Ctrl+Alt+K"_s);
        QCOMPARE(status->text(), u"Ctrl+Alt+K works: it brings Wendle forward from anywhere."_s);
    }

    void shouldOfferTheDialogInGerman() {
        I18n::setLang(u"de"_s);
        KeyFixture f;
        QuickAddKey& key = f.start({Status::taken, {}, false});
        QuickAddKeyDialog dialog(key);
        QCOMPARE(dialog.windowTitle(), u"Taste für schnelles Hinzufügen"_s);
        QCOMPARE(dialog.findChild<QLabel*>(u"quickAddKeyStatus"_s)->text(),
                 u"Ctrl+Alt+T wird von einer anderen Anwendung verwendet."_s);
        QCOMPARE(dialog.findChild<QPushButton*>(u"resetQuickAddKey"_s)->text(),
                 u"Auf Ctrl+Alt+T zurücksetzen"_s);
    }
};

QTEST_MAIN(QuickAddKeyTest)
#include "tst_quick_add_key.moc"
