#pragma once

#include "store/day_lists.h"

#include <QStringList>
#include <QUuid>

namespace wendle::test {

// The four lists written short, for tables of cases: "items | tomorrow | scheduled | archive",
// trailing parts may be left out.
// - A task is a letter, which stands for its identifier (the same letter is the same task in
//   every version), then its flags: + done, ^ pinned, * repeats, ! highlighted; then =Text
//   (default: the letter in capitals; _ for a space), then //note lines.
//   "a b+=Bread//wholemeal" is A, and Bread, ticked, with one note.
// - A scheduled entry is the day of June 2026 it waits for and a task: "17:c". The entry's
//   identifier also follows the letter.
// - The archive is its days, newest first, separated by ";": "15:f+ g; 14:h". An entry is
//   written as a task, + for completed.
namespace notation {

inline TaskId idOf(QChar letter, QStringView kind) {
    static const QUuid space =
        QUuid::fromString(QStringLiteral("{6c1f0b7e-2f55-4a43-9a8c-5b0e0e0b3d11}"));
    return QUuid::createUuidV5(space, kind + QString(letter));
}

struct Token {
    QChar letter;
    QString flags;
    QString text;
    QStringList notes;
};

inline Token readToken(const QString& word) {
    Token token{word.at(0), {}, QString(word.at(0).toUpper()), {}};
    QStringList parts = word.mid(1).split(QStringLiteral("//"));
    QString head = parts.takeFirst();
    const qsizetype equals = head.indexOf(u'=');
    token.flags = equals < 0 ? head : head.left(equals);
    if (equals >= 0)
        token.text = head.mid(equals + 1).replace(u'_', u' ');
    for (QString& note : parts)
        token.notes.append(note.replace(u'_', u' '));
    return token;
}

inline QString writeToken(QChar letter, const QString& flags, const QString& text,
                          const QStringList& notes) {
    QString word = letter + flags;
    if (text != QString(letter.toUpper()))
        word += u'=' + QString(text).replace(u' ', u'_');
    for (const QString& note : notes)
        word += QStringLiteral("//") + QString(note).replace(u' ', u'_');
    return word;
}

inline TodoItem task(const QString& word) {
    const Token t = readToken(word);
    TodoItem item;
    item.id = idOf(t.letter, u"task");
    item.text = t.text;
    item.notes = t.notes;
    item.done = t.flags.contains(u'+');
    item.pinnedTop = t.flags.contains(u'^');
    item.repeats = t.flags.contains(u'*');
    item.highlighted = t.flags.contains(u'!');
    return item;
}

// The letter back from an identifier.
inline QChar letterOf(const TaskId& id, QStringView kind) {
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        if (idOf(QChar(c), kind) == id)
            return QChar(c);
    }
    return u'?';
}

inline QString write(const TodoItem& item) {
    const QChar letter = letterOf(item.id, u"task");
    QString flags;
    if (item.done)
        flags += u'+';
    if (item.pinnedTop)
        flags += u'^';
    if (item.repeats)
        flags += u'*';
    if (item.highlighted)
        flags += u'!';
    return writeToken(letter, flags, item.text, item.notes);
}

inline DayKey june(const QString& day) {
    return QStringLiteral("2026-06-") + day.rightJustified(2, u'0');
}

inline TodoList tasks(const QString& part) {
    TodoList list;
    for (const QString& word : part.split(u' ', Qt::SkipEmptyParts))
        list.append(task(word));
    return list;
}

inline ScheduledList scheduled(const QString& part) {
    ScheduledList list;
    for (const QString& word : part.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList dayAndTask = word.split(u':');
        const TodoItem item = task(dayAndTask[1]);
        list.append({idOf(dayAndTask[1].at(0), u"entry"), june(dayAndTask[0]), item});
    }
    return list;
}

inline Archive archive(const QString& part) {
    Archive days;
    for (const QString& day : part.split(u';', Qt::SkipEmptyParts)) {
        const QStringList dateAndEntries = day.trimmed().split(u':');
        ArchiveDay archived{june(dateAndEntries[0]), {}};
        for (const QString& word : dateAndEntries[1].split(u' ', Qt::SkipEmptyParts)) {
            const Token t = readToken(word);
            archived.items.append(
                {idOf(t.letter, u"entry"), t.text, t.flags.contains(u'+'), t.notes});
        }
        days.append(archived);
    }
    return days;
}

inline DayLists lists(const QString& text) {
    QStringList parts = text.split(u'|');
    while (parts.size() < 4)
        parts.append(QString());
    return {tasks(parts[0]), archive(parts[3]), tasks(parts[1]), scheduled(parts[2])};
}

inline QString write(const DayLists& lists) {
    QStringList parts;
    QStringList words;
    for (const TodoItem& item : lists.items)
        words.append(write(item));
    parts.append(words.join(u' '));
    words.clear();
    for (const TodoItem& item : lists.tomorrow)
        words.append(write(item));
    parts.append(words.join(u' '));
    words.clear();
    for (const ScheduledItem& entry : lists.scheduled)
        words.append(QString::number(entry.date.right(2).toInt()) + u':' + write(entry.item));
    parts.append(words.join(u' '));
    QStringList days;
    for (const ArchiveDay& day : lists.archive) {
        QStringList entries;
        for (const ArchivedItem& entry : day.items) {
            entries.append(writeToken(letterOf(entry.id, u"entry"),
                                      entry.completed ? QStringLiteral("+") : QString(), entry.text,
                                      entry.notes));
        }
        days.append(QString::number(day.date.right(2).toInt()) + u':' + entries.join(u' '));
    }
    parts.append(days.join(QStringLiteral("; ")));
    return parts.join(QStringLiteral(" | "));
}

} // namespace notation

} // namespace wendle::test
