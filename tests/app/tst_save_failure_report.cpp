// While the day file cannot be saved the user is told: a notice in the window that stays until
// a save succeeds, one desktop notification for each run of failures, and the tray's line.
#include "app/save_failure_report.h"
#include "app/status_item.h"
#include "app/tray_tool_tip.h"
#include "language/i18n.h"
#include "state/notice_board.h"
#include "support/store_fixture.h"

#include <QApplication>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace wendle;
using namespace wendle::test;

namespace {

// Refuses every write with the errno given, while it is not 0.
class RefusingDisk : public DiskIo {
public:
    int error = 0;
    bool writeFileAtomically(const QString& path, const QByteArray& data) override {
        if (error == 0)
            return DiskIo::writeFileAtomically(path, data);
        errno = error;
        return false;
    }
};

struct ReportFixture {
    StoreFixture f;
    std::shared_ptr<RefusingDisk> disk = std::make_shared<RefusingDisk>();
    NoticeBoard board;
    QStringList notified;
    std::unique_ptr<SaveFailureReport> report;

    Store& start() {
        f.disk = disk;
        Store& store = f.start();
        report = std::make_unique<SaveFailureReport>(
            store, board, [this](const QString& title, const QString& body) {
                notified << title + u": "_s + body;
            });
        return store;
    }
    void change(const QString& text) {
        f.time.advance(1000);
        f.store->addLines(text, false);
        QCoreApplication::sendPostedEvents(); // the report follows on the next turn
    }
    QString notice() const {
        const Notice* notice = board.find(Notice::Topic::saving);
        return notice ? notice->text : QString();
    }
};

} // namespace

class SaveFailureReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { I18n::setLang(u"en"_s); }

    void shouldGiveTheReasonInPlainWords_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << ENOSPC << u"the disk is full"_s;
        QTest::newRow("quota") << EDQUOT << u"the disk is full"_s;
        QTest::newRow("read-only") << EROFS << u"the disk is read-only"_s;
        QTest::newRow("permission") << EACCES << u"permission was denied"_s;
        QTest::newRow("not permitted") << EPERM << u"permission was denied"_s;
        QTest::newRow("input/output") << EIO << u"the system reported an error"_s;
    }
    void shouldGiveTheReasonInPlainWords() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        ReportFixture r;
        r.start();
        r.disk->error = error;
        r.change(u"Pay rent"_s);
        QCOMPARE(r.notice(),
                 u"Not saved: %1. Wendle keeps your changes and tries again."_s.arg(reason));
        const Notice* notice = r.board.find(Notice::Topic::saving);
        QVERIFY(!notice->dismissible);
        QVERIFY(notice->actionTitle.isEmpty());
        // The system's own words and the file, for whoever wants them.
        QVERIFY(notice->detail.startsWith(r.f.dayFilePath() + u": "_s));
        QVERIFY(notice->detail.size() > r.f.dayFilePath().size() + 2);
    }

    void shouldTellOncePerRunAndClearAtTheNextGoodSave() {
        // GIVEN a disk that fills up
        ReportFixture r;
        r.start();
        r.change(u"Saved"_s);
        QCOMPARE(r.notice(), QString());
        r.disk->error = ENOSPC;
        // WHEN changes keep failing, one of them for another reason
        r.change(u"First"_s);
        r.change(u"Second"_s);
        QVERIFY(r.notice().contains(u"the disk is full"_s));
        r.disk->error = EROFS;
        r.change(u"Third"_s);
        // THEN the notice stays and follows the reason, and the desktop heard of it once
        QVERIFY(r.notice().contains(u"the disk is read-only"_s));
        QCOMPARE(r.notified,
                 QStringList{u"Wendle could not save your tasks: Not saved: the disk is full. "
                             u"Wendle keeps your changes and tries again."_s});
        QCOMPARE(r.report->trayLine(), r.notice());
        // WHEN there is room again: the next change saves everything and the notice goes
        r.disk->error = 0;
        r.change(u"Fourth"_s);
        QCOMPARE(r.notice(), QString());
        QCOMPARE(r.report->trayLine(), QString());
        QVERIFY(!r.f.store->lastSaveFailed());
        // and the next run of failures is told again
        r.disk->error = ENOSPC;
        r.change(u"Fifth"_s);
        QCOMPARE(r.notified.size(), 2);
    }

    void shouldPutTheLineUnderTheTrayTooltip() {
        QCOMPARE(trayToolTip(3, QString()), u"Wendle — 3 tasks to do"_s);
        QCOMPARE(trayToolTip(3, u"Not saved."_s), u"Wendle — 3 tasks to do\nNot saved."_s);
    }
};

QTEST_MAIN(SaveFailureReportTest)
#include "tst_save_failure_report.moc"
