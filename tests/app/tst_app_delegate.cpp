#include "app/app_delegate.h"
#include "app/main_window.h"
#include "platform/day_watcher.h"
#include "platform/disk_io.h"
#include "platform/global_hot_key.h"
#include "state/palette.h"
#include "state/uistate.h"
#include "store/store.h"
#include "support/fake_hot_key_backend.h"
#include "support/manual_time.h"
#include "support/real_desktop.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// A disk that can be made full.
class SwitchableDisk : public DiskIo {
public:
    bool full = false;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        return !full && DiskIo::writeFileAtomically(path, data);
    }
};

// A delegate over temporary folders and a manual clock that starts late on a Monday.
struct Launch {
    QTemporaryDir dir;
    QSettings prefs{dir.filePath(u"Wendle.conf"_s), QSettings::IniFormat};
    ManualTime time{QDateTime(QDate(2026, 6, 15), QTime(23, 58))};
    std::shared_ptr<SwitchableDisk> disk = std::make_shared<SwitchableDisk>();
    DesktopServices desktop;
    FakeHotKeyBackend* desktopKeys = nullptr; // the quick-add key's desktop, handed in
    std::unique_ptr<AppDelegate> delegate;

    AppDelegate& start() {
        AppServices services;
        services.prefs = &prefs;
        services.dataRoot = dir.filePath(u"data"_s);
        services.clock = &time;
        services.scheduler = &time;
        services.disk = disk;
        provideRealDesktop(services, desktop);
        auto keys = std::make_unique<FakeHotKeyBackend>();
        desktopKeys = keys.get();
        std::vector<std::unique_ptr<GlobalHotKey::Backend>> backends;
        backends.push_back(std::move(keys));
        desktop.hotKey = std::make_unique<GlobalHotKey>(std::move(backends));
        delegate = std::make_unique<AppDelegate>(services);
        delegate->applicationDidFinishLaunching();
        return *delegate;
    }
};

void deliverQueued() {
    QCoreApplication::sendPostedEvents();
}

} // namespace

class AppDelegateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shouldOpenTheFloatingPaperWindow() {
        Launch l;
        AppDelegate& d = l.start();
        MainWindow* window = d.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->size(), QSize(300, 400));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window->paper(), Palette::paperVariants(u"warm"_s).light);
        QVERIFY(window->content());
        QCOMPARE(d.quitAction()->shortcut(), QKeySequence(u"Ctrl+Q"_s));
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    void shouldRestoreTheSavedFrame() {
        QByteArray saved;
        {
            Launch first;
            AppDelegate& d = first.start();
            d.window()->setGeometry(40, 60, 320, 420);
            QSignalSpy settled(d.window(), &MainWindow::frameSettled);
            QVERIFY(settled.wait(5000));
            saved = first.prefs.value(u"NSWindow Frame PlumeWindow"_s).toByteArray();
            QVERIFY(!saved.isEmpty());
        }
        Launch second;
        second.prefs.setValue(u"NSWindow Frame PlumeWindow"_s, saved);
        AppDelegate& d = second.start();
        QCOMPARE(d.window()->geometry(), QRect(40, 60, 320, 420));
    }

    void shouldCollapseAndExpandKeepingTheTopEdge() {
        Launch l;
        AppDelegate& d = l.start();
        d.window()->setGeometry(100, 120, 300, 400);
        d.ui().setCompact(true);
        QCOMPARE(d.isCompactNow(), false); // delivered on a later turn
        deliverQueued();
        QCOMPARE(d.isCompactNow(), true);
        QCOMPARE(d.window()->targetFrame(), QRect(100, 120, 300, 34));
        QCOMPARE(d.expandedHeight(), 400);
        d.ui().setCompact(false);
        deliverQueued();
        QCOMPARE(d.window()->targetFrame(), QRect(100, 120, 300, 400));
    }

    void shouldEndCompactModeWhenAWindowSizeIsChosen() {
        Launch l;
        AppDelegate& d = l.start();
        d.window()->setGeometry(100, 120, 300, 400);
        d.ui().setCompact(true);
        deliverQueued();
        d.applyWindowSize(QSize(400, 600));
        deliverQueued();
        QCOMPARE(d.ui().compact(), false);
        QCOMPARE(d.isCompactNow(), false);
        QCOMPARE(d.window()->targetFrame(), QRect(100, 120, 400, 600));
        QCOMPARE(d.expandedHeight(), 600);
    }

    void shouldBringTheWindowBackForQuickAdd() {
        Launch l;
        AppDelegate& d = l.start();
        QSignalSpy focusAdd(&d, &AppDelegate::focusAddRequested);
        d.window()->hide();
        d.focusQuickAdd();
        QVERIFY(d.window()->isVisible());
        QCOMPARE(focusAdd.count(), 1);
        d.window()->showMinimized();
        d.focusQuickAdd();
        QVERIFY(!d.window()->isMinimized());
        QCOMPARE(focusAdd.count(), 2);

        // The quick-add key held through the desktop the delegate was handed.
        QCOMPARE(l.desktopKeys->grabs, QList<QKeyCombination>{Qt::CTRL | Qt::ALT | Qt::Key_T});
        d.window()->hide();
        l.desktopKeys->pressKey();
        deliverQueued();
        QVERIFY(d.window()->isVisible());
        QCOMPARE(focusAdd.count(), 3);
    }

    void shouldRollOverAtMidnight() {
        Launch l;
        AppDelegate& d = l.start();
        QCOMPARE(d.store().storedDate(), u"2026-06-15"_s);
        l.time.advance(2 * 60 * 1000);
        QCOMPARE(d.store().storedDate(), u"2026-06-16"_s);
    }

    void shouldRollOverWhenTheDayWatcherRechecks() {
        Launch l;
        AppDelegate& d = l.start();
        l.time.set(QDateTime(QDate(2026, 6, 17), QTime(8, 0))); // woke after a long sleep
        d.dayWatcher().recheck();
        QCOMPARE(d.store().storedDate(), u"2026-06-17"_s);
    }

    void shouldRepaintForPaperAndAppearance() {
        Launch l;
        AppDelegate& d = l.start();
        d.ui().setPaperTone(u"plain"_s);
        deliverQueued();
        QCOMPARE(d.window()->paper(), Palette::paperVariants(u"plain"_s).light);

        l.prefs.setValue(u"appearance"_s, u"dark"_s);
        d.applyAppearance();
        QVERIFY(d.ui().appearance().dark);
        QCOMPARE(d.window()->paper(), Palette::paperVariants(u"plain"_s).dark);
        QCOMPARE(QApplication::style()->name().toLower(), u"fusion"_s);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 Palette::paperVariants(u"plain"_s).dark);

        // Not one of the three values: follow the desktop, which has no preference here.
        l.prefs.setValue(u"appearance"_s, u"Dark"_s);
        d.applyAppearance();
        QVERIFY(!d.ui().appearance().dark);
    }

    void shouldRetryAFailedSaveOnQuit() {
        Launch l;
        AppDelegate& d = l.start();
        l.disk->full = true;
        TodoList items = d.store().items();
        items.append(TodoItem::make(u"Written at the end"_s));
        d.store().setItems(items);
        QVERIFY(d.store().lastSaveFailed());
        l.disk->full = false;
        d.quit();
        QVERIFY(!d.store().lastSaveFailed());
        QFile file(d.store().fileURL());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Written at the end"));
    }
};

QTEST_MAIN(AppDelegateTest)
#include "tst_app_delegate.moc"
