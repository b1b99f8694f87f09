#include "app/login_item.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The TryExec value of an entry, unescaped as desktops read a desktop-entry string.
QString tryExecOf(const QString& entry) {
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("TryExec="))
            continue;
        const QString value = QString::fromUtf8(line.mid(8));
        QString text;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] != u'\\' || i + 1 == value.size()) {
                text += value[i];
                continue;
            }
            const QChar next = value[++i];
            text += next == u's'   ? u' '
                    : next == u'n' ? u'\n'
                    : next == u't' ? u'\t'
                    : next == u'r' ? u'\r'
                                   : next;
        }
        return text;
    }
    return {};
}

// Whether GLib, which reads autostart entries for GNOME, Cinnamon and MATE, would start the
// entry. -1 when GLib's Python bindings are missing.
int glibLoads(const QString& entry) {
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys\n"
                  u"try:\n"
                  u"    from gi.repository import Gio\n"
                  u"except ImportError:\n"
                  u"    sys.exit(2)\n"
                  u"sys.exit(0 if Gio.DesktopAppInfo.new_from_filename(sys.argv[1]) else 1)"_s,
                  entry});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit)
        return -1;
    return python.exitCode() == 2 ? -1 : python.exitCode() == 0;
}

QByteArray validatorRemarks(const QString& entry) {
    const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (validator.isEmpty())
        return {};
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    if (!validate.waitForFinished() || validate.exitCode() != 0)
        return "desktop-file-validate failed: " + validate.readAll();
    return validate.readAll();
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
        QVERIFY(text.contains("\nTryExec=/opt/Wendle App/bin/wendle\n"));
        QCOMPARE(validatorRemarks(item.path()), QByteArray());
        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(item.path()));
        QVERIFY(!item.isEnabled());
        QVERIFY(item.setEnabled(false));
    }

    // The entry outlives the program when the package is removed: TryExec then names a file
    // that is gone, which tells every desktop to skip the entry.
    void shouldBeSkippedOnceTheProgramIsGone() {
        QTemporaryDir prefix;
        const QString folder = prefix.filePath(u"Wendle App/b\\in"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + u"/wendle"_s;
        writeFile(program, "#!/bin/sh\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        const LoginItem item(desktopId, program);
        QVERIFY(item.setEnabled(true));
        QCOMPARE(tryExecOf(item.path()), program);
        QVERIFY(QFileInfo(program).isExecutable());
        const int loaded = glibLoads(item.path());
        QVERIFY(loaded != 0);

        QVERIFY(QFile::remove(program));
        QCOMPARE(validatorRemarks(item.path()), QByteArray());
        if (loaded < 0)
            QSKIP("GLib's view not checked: no GLib Python bindings (python3-gi)");
        QCOMPARE(glibLoads(item.path()), 0);
    }

    void shouldQuoteAnExecutableWithReservedCharacters_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("exec");
        QTest::addColumn<QByteArray>("tryExec");
        QTest::newRow("plain") << u"/usr/bin/wendle"_s << QByteArray("Exec=/usr/bin/wendle\n")
                               << QByteArray("TryExec=/usr/bin/wendle\n");
        QTest::newRow("percent") << u"/opt/100%/wendle"_s << QByteArray("Exec=/opt/100%%/wendle\n")
                                 << QByteArray("TryExec=/opt/100%/wendle\n");
        QTest::newRow("dollar") << u"/opt/$x/wendle"_s
                                << QByteArray("Exec=\"/opt/\\\\$x/wendle\"\n")
                                << QByteArray("TryExec=/opt/$x/wendle\n");
        QTest::newRow("backslash")
            << u"/opt/a\\b/wendle"_s << QByteArray("Exec=\"/opt/a\\\\\\\\b/wendle\"\n")
            << QByteArray("TryExec=/opt/a\\\\b/wendle\n");
    }
    void shouldQuoteAnExecutableWithReservedCharacters() {
        QFETCH(QString, executable);
        QFETCH(QByteArray, exec);
        QFETCH(QByteArray, tryExec);
        const QByteArray text = LoginItem(desktopId, executable).entryText().toUtf8();
        QVERIFY(text.contains(QByteArray("\n" + exec)));
        QVERIFY(text.contains(QByteArray("\n" + tryExec)));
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
