#include "app/login_item.h"

#include "platform/disk_io.h"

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

// A string value as desktop entries escape it; the path is otherwise written as it is.
QString stringValue(QString text) {
    // Backslashes first, so that those of the escapes below stay single.
    text.replace(u'\\', u"\\\\"_s);
    text.replace(u'\n', u"\\n"_s);
    text.replace(u'\t', u"\\t"_s);
    text.replace(u'\r', u"\\r"_s);
    return text;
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
    // TryExec makes the entry inert once the program is removed, which leaves the entry behind
    // in the user's folder.
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Wendle\n"
           u"Comment=Your daily list.\n"
           u"TryExec="_s +
           stringValue(m_executable) + u"\nExec="_s + execArgument(m_executable) + u"\nIcon="_s +
           m_desktopId +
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
