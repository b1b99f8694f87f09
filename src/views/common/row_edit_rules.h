#pragma once

#include "model/todo_item.h"

#include <QDateTime>

#include <optional>

namespace wendle::rowEdit {

// What ending the edit of a task's title does with the text typed.
struct TitleEnd {
    enum class Kind { keep, remove, send };
    Kind kind = Kind::keep;
    QString text; // trimmed; without the date token when sent
    DayKey day;   // for send
};
TitleEnd endTitle(const QString& typed, const QDateTime& now);

// The notes after ending the edit of the note at position: trimmed, or removed when nothing
// is left; nothing when the position is beyond the last note.
std::optional<QStringList> endNote(const QStringList& notes, int position);

// The note at position, or "" beyond the last note.
QString noteAt(const TodoItem& item, int position);
// The task with the note at position replaced; nothing beyond the last note.
std::optional<TodoItem> withNote(const TodoItem& item, int position, const QString& text);

enum class RepeatChoice { off, everyDay, weekdays };
RepeatChoice repeatChoice(const TodoItem& item);
// The writes that set a choice, in order: one for off, two otherwise (repeats, then schedule).
QList<TodoItem> repeatWrites(const TodoItem& item, RepeatChoice choice);

// A task has room for another note while it has at most nine.
inline bool canAddNote(const TodoItem& item) {
    return item.notes.size() <= 9;
}

} // namespace wendle::rowEdit
