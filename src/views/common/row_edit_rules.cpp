#include "views/common/row_edit_rules.h"

#include "language/date_token.h"

namespace wendle::rowEdit {

TitleEnd endTitle(const QString& typed, const QDateTime& now) {
    const QString trimmed = typed.trimmed();
    if (const auto token = extractDateToken(trimmed, now))
        return {TitleEnd::Kind::send, token->first, token->second};
    if (trimmed.isEmpty())
        return {TitleEnd::Kind::remove, trimmed, {}};
    return {TitleEnd::Kind::keep, trimmed, {}};
}

std::optional<QStringList> endNote(const QStringList& notes, int position) {
    if (position < 0 || position >= notes.size())
        return std::nullopt;
    QStringList next = notes;
    const QString trimmed = notes[position].trimmed();
    if (trimmed.isEmpty())
        next.removeAt(position);
    else
        next[position] = trimmed;
    return next;
}

QString noteAt(const TodoItem& item, int position) {
    return position >= 0 && position < item.notes.size() ? item.notes[position] : QString();
}

std::optional<TodoItem> withNote(const TodoItem& item, int position, const QString& text) {
    if (position < 0 || position >= item.notes.size())
        return std::nullopt;
    TodoItem next = item;
    next.notes[position] = text;
    return next;
}

RepeatChoice repeatChoice(const TodoItem& item) {
    if (!item.repeats)
        return RepeatChoice::off;
    return item.schedule == Schedule::weekdays ? RepeatChoice::weekdays : RepeatChoice::everyDay;
}

QList<TodoItem> repeatWrites(const TodoItem& item, RepeatChoice choice) {
    TodoItem next = item;
    next.repeats = choice != RepeatChoice::off;
    QList<TodoItem> writes{next};
    if (choice == RepeatChoice::off)
        return writes;
    next.schedule = choice == RepeatChoice::weekdays ? Schedule::weekdays : Schedule::everyDay;
    writes.append(next);
    return writes;
}

} // namespace wendle::rowEdit
