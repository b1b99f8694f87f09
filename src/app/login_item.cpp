#include "app/login_item.h"

#include "store/disk_io.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// An Exec argument quoted as desktop entries require when it holds reserved characters.
QString execArgument(const QString& path) {
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    bool needsQuotes = false;
    for (const QChar c : path)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString escaped = path;
    escaped.replace(u"%"_s, u"%%"_s);
    if (!needsQuotes)
        return escaped;
    QString quoted;
    for (const QChar c : escaped) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // The entry's string escapes come first, so each backslash is written twice.
    quoted.replace(u"\\"_s, u"\\\\"_s);
    return u'"' + quoted + u'"';
}

bool isFalse(const QString& value) {
    return value.trimmed().compare(u"false"_s, Qt::CaseInsensitive) == 0;
}

bool isTrue(const QString& value) {
    return value.trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

LoginItem::LoginItem(QString desktopId, QString executable)
    : m_desktopId(std::move(desktopId))
    , m_executable(std::move(executable)) {}

QString LoginItem::path() const {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + u"/autostart/"_s + m_desktopId + u".desktop"_s;
}

bool LoginItem::isEnabled() const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1);
        if (key == u"Hidden" && isTrue(value))
            return false;
        if (key == u"X-GNOME-Autostart-enabled" && isFalse(value))
            return false;
    }
    return true;
}

QString LoginItem::entryText() const {
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Wendle\n"
           u"Comment=Your daily list.\n"
           u"Exec="_s +
           execArgument(m_executable) + u"\nIcon="_s + m_desktopId +
           u"\nTerminal=false\n"
           u"X-GNOME-Autostart-enabled=true\n"_s;
}

bool LoginItem::setEnabled(bool enabled, int* error) const {
    const QString file = path();
    DiskIo disk;
    errno = 0;
    bool done = false;
    if (!enabled)
        done = !QFileInfo::exists(file) || disk.removeFile(file);
    else
        done = disk.makeDirectory(QFileInfo(file).absolutePath()) &&
               disk.writeFileAtomically(file, entryText().toUtf8());
    if (error)
        *error = done ? 0 : errno;
    return done;
}

} // namespace wendle
