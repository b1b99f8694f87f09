#include "views/today/task_accessible_texts.h"

#include "language/i18n.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace wendle {

QString taskDescription(const TodoItem& item) {
    QStringList parts = item.notes;
    // Also in words: Qt does not tell that a list item can be checked, and screen readers say
    // the checked state only of what can be.
    if (item.done)
        parts.append(I18n::t(u"Done"_s));
    if (item.pinnedTop)
        parts.append(I18n::t(u"Pinned"_s));
    if (item.highlighted)
        parts.append(I18n::t(u"Highlighted"_s));
    if (item.repeats) {
        parts.append(I18n::t(item.schedule == Schedule::weekdays ? u"Repeats Mon–Fri"_s
                                                                 : u"Repeats every day"_s));
    }
    // Read as separate phrases, with a pause between them.
    return parts.join(u"; "_s);
}

QString tickName(const TodoItem& item) {
    return I18n::t(u"Tick: %1"_s).arg(item.text);
}

} // namespace wendle
