#include "app/login_item.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

const QString desktopId = u"io.github.wendle.Wendle"_s;

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class LoginItemTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private Q_SLOTS:
    void init() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QFile::remove(m_config.filePath(u"autostart/"_s + desktopId + u".desktop"_s));
    }

    void shouldWriteAndRemoveTheAutostartEntry() {
        const LoginItem item(desktopId, u"/opt/Wendle App/bin/wendle"_s);
        QCOMPARE(item.path(), m_config.filePath(u"autostart/io.github.wendle.Wendle.desktop"_s));
        QVERIFY(!item.isEnabled());
        QVERIFY(item.setEnabled(true));
        QVERIFY(item.isEnabled());
        QFile file(item.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("\nExec=\"/opt/Wendle App/bin/wendle\"\n"));

        const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        if (!validator.isEmpty()) {
            QProcess validate;
            validate.start(validator, {item.path()});
            QVERIFY(validate.waitForFinished());
            QCOMPARE(validate.exitCode(), 0);
            QCOMPARE(validate.readAllStandardOutput(), QByteArray());
        }
        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(item.path()));
        QVERIFY(!item.isEnabled());
        QVERIFY(item.setEnabled(false));
    }

    void shouldQuoteAnExecutableWithReservedCharacters_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << u"/usr/bin/wendle"_s << QByteArray("Exec=/usr/bin/wendle\n");
        QTest::newRow("percent") << u"/opt/100%/wendle"_s << QByteArray("Exec=/opt/100%%/wendle\n");
        QTest::newRow("dollar") << u"/opt/$x/wendle"_s
                                << QByteArray("Exec=\"/opt/\\\\$x/wendle\"\n");
    }
    void shouldQuoteAnExecutableWithReservedCharacters() {
        QFETCH(QString, executable);
        QFETCH(QByteArray, exec);
        QVERIFY(LoginItem(desktopId, executable).entryText().toUtf8().contains(exec));
    }

    void shouldReadAHiddenOrDisabledEntryAsOff_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nExec=/usr/bin/wendle\n") << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nHidden=true\n") << false;
        QTest::newRow("gnome off")
            << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n") << false;
        QTest::newRow("other group")
            << QByteArray("[Desktop Entry]\n[Desktop Action x]\nHidden=true\n") << true;
    }
    void shouldReadAHiddenOrDisabledEntryAsOff() {
        QFETCH(QByteArray, text);
        QFETCH(bool, enabled);
        const LoginItem item(desktopId, u"/usr/bin/wendle"_s);
        QVERIFY(item.setEnabled(true));
        writeFile(item.path(), text);
        QCOMPARE(item.isEnabled(), enabled);
    }

    void shouldFailWhenTheFolderCannotBeMade() {
        QVERIFY(QDir(m_config.filePath(u"autostart"_s)).removeRecursively());
        writeFile(m_config.filePath(u"autostart"_s), "not a folder");
        const LoginItem item(desktopId, u"/usr/bin/wendle"_s);
        int error = 0;
        QVERIFY(!item.setEnabled(true, &error));
        QCOMPARE(error, EEXIST); // the reason the window gives
        QVERIFY(!item.isEnabled());
        QFile::remove(m_config.filePath(u"autostart"_s));
    }
};

QTEST_GUILESS_MAIN(LoginItemTest)
#include "tst_login_item.moc"
