#include "app/access_keys.h"

#include "language/i18n.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle::accessKeys {

namespace {

const QString ellipsis = u"…"_s;

bool typable(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

// Where an access key may go in title, best first: the first letters of words, plain letters
// before accented ones, then the other letters.
QList<qsizetype> candidates(const QString& title) {
    QList<qsizetype> initials, others;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (!typable(title[i]))
            continue;
        const bool initial = i == 0 || !title[i - 1].isLetterOrNumber();
        (initial ? initials : others).append(i);
    }
    const auto plainFirst = [&title](qsizetype a, qsizetype b) {
        return title[a].unicode() < 0x80 && title[b].unicode() >= 0x80;
    };
    std::stable_sort(initials.begin(), initials.end(), plainFirst);
    std::stable_sort(others.begin(), others.end(), plainFirst);
    return initials + others;
}

QString escaped(QString title) {
    return title.replace(u'&', u"&&"_s);
}

// "ファイル" with the key F is "ファイル(&F)"; an ellipsis stays last, "更新を確認(&C)…".
QString bracketed(const QString& title, QChar key) {
    const bool trailing = title.endsWith(ellipsis);
    const QString stem = trailing ? title.chopped(ellipsis.size()) : title;
    return escaped(stem) + u"(&"_s + key.toUpper() + u')' + (trailing ? ellipsis : QString());
}

QString keyed(const QString& title, const Style& style, QSet<QChar>& taken) {
    if (!style.bracketed || candidates(title).size() > 0)
        return marked(title, taken);
    const QString english = style.english ? style.english(title) : QString();
    if (english.isEmpty())
        return escaped(title);
    // The letter the English title would have had, if it is still free here.
    QSet<QChar> trial = taken;
    const QString inEnglish = marked(english, trial);
    const qsizetype at = inEnglish.indexOf(u'&');
    if (at < 0 || at + 1 >= inEnglish.size())
        return escaped(title);
    const QChar key = inEnglish[at + 1];
    taken.insert(key.toLower());
    return bracketed(title, key);
}

} // namespace

QString marked(const QString& title, QSet<QChar>& taken) {
    for (const qsizetype i : candidates(title)) {
        const QChar key = title[i].toLower();
        if (taken.contains(key))
            continue;
        taken.insert(key);
        return escaped(title.left(i)) + u'&' + escaped(title.mid(i));
    }
    return escaped(title);
}

Style styleFor(const QString& language) {
    Style style;
    style.bracketed = language == u"ja" || language == u"ko" || language.startsWith(u"zh");
    if (!style.bracketed)
        return style;
    const I18n::Table table = I18n::table(language);
    style.english = [table](const QString& title) { return table.key(title); };
    return style;
}

void assign(QMenu* menu, const Style& style) {
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty())
            items.append(action);
    }
    // Only the menu bar holds nothing but menus; there the application's menu chooses last.
    const bool bar = !items.isEmpty() && std::all_of(items.cbegin(), items.cend(),
                                                     [](QAction* a) { return a->menu(); });
    if (bar)
        items.append(items.takeFirst());
    QSet<QChar> taken;
    for (QAction* action : std::as_const(items)) {
        const QString title = plain(action->text());
        action->setText(keyed(title, style, taken));
        if (QMenu* sub = action->menu()) {
            sub->setTitle(action->text());
            assign(sub, style);
        }
    }
}

QString plain(const QString& title) {
    QString text = title;
    // "(&F)" as a whole, then the single marks; "&&" is a literal ampersand.
    static const QRegularExpression bracketedKey(u"\\(&[^&]\\)"_s);
    text.remove(bracketedKey);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        result.append(text[i]);
    }
    return result;
}

} // namespace wendle::accessKeys
