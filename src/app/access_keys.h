#pragma once

#include <QSet>
#include <QString>

#include <functional>

class QMenu;

namespace wendle {

// The access keys of the menus (Alt and the underlined letter, or the letter alone in an open
// menu). They are chosen afresh for every language, the way translators do: the first letter
// of a word that no other item of the same menu has, else another letter of the title. Japanese,
// Chinese and Korean titles have no such letter: as the desktop software of those languages
// does, the letter of the English title follows in brackets, "ファイル(&F)".
namespace accessKeys {

// title with an access key that is not in taken, which then holds it (lower-cased); unchanged
// when every letter is taken or the title has none that can be typed directly.
QString marked(const QString& title, QSet<QChar>& taken);

// The access key of one menu: mark it as in English, or behind in brackets.
struct Style {
    // Whether titles take their key in brackets; true for Japanese, Chinese and Korean.
    bool bracketed = false;
    // The English key of a translated title; empty for a title without one.
    std::function<QString(const QString&)> english;
};
Style styleFor(const QString& language);

// Gives every item of menu, and of its submenus, its access key. In the menu bar itself the
// first menu (the application's) chooses last, so that the usual File, Edit, View, Window and
// Help keep their letters.
void assign(QMenu* menu, const Style& style);

// title without its access key, as it reads: "&File" and "ファイル(&F)" are "File", "ファイル".
QString plain(const QString& title);

} // namespace accessKeys

} // namespace wendle
