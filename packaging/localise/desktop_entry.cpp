#include "desktop_entry.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace wendle::localise {

namespace {

bool translatable(const QString& group, QStringView key) {
    if (group == u"[Desktop Entry]")
        return key == u"GenericName" || key == u"Comment" || key == u"Keywords";
    return group.startsWith(u"[Desktop Action ") && key == u"Name";
}

// A value of a desktop entry is one line; these escapes keep it so.
QString escaped(QString value) {
    value.replace(u'\\', u"\\\\"_s);
    value.replace(u'\n', u"\\n"_s);
    value.replace(u'\t', u"\\t"_s);
    value.replace(u'\r', u"\\r"_s);
    return value;
}

} // namespace

QString localisedDesktopEntry(const QString& english, Problems& problems) {
    QStringList lines;
    QString group;
    for (const QString& line : english.split(u'\n')) {
        lines.append(line);
        if (line.startsWith(u'[')) {
            group = line;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(u'[')) {
            problems.add(u"the desktop entry is translated already: "_s + line);
            continue;
        }
        if (!translatable(group, key))
            continue;
        const QString value = line.mid(equals + 1);
        for (const Language& language : languages()) {
            const std::optional<QString> text = translation(language, value);
            if (!text) {
                problems.add(
                    u"%1 has no %2 translation of \"%3\""_s.arg(key, language.code, value));
                continue;
            }
            if (key == u"Keywords" && !text->endsWith(u';')) {
                problems.add(
                    u"the %1 keywords do not end in a semicolon: %2"_s.arg(language.code, *text));
                continue;
            }
            lines.append(key + u'[' + language.locale + u"]="_s + escaped(*text));
        }
    }
    return lines.join(u'\n');
}

} // namespace wendle::localise
