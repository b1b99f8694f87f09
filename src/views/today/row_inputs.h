#pragma once

#include "model/todo_item.h"

#include <QFont>

namespace wendle {

// Everything a task row shows, given by the list each time it redraws.
struct RowInputs {
    TodoItem item;
    bool selected = false;
    bool editing = false;     // the title is open for editing
    bool noteEditing = false; // one of the notes is open for editing
    int noteEditingIndex = 0;
    QFont taskFont;
    QFont noteFont;
    QString lang;

    friend bool operator==(const RowInputs&, const RowInputs&) = default;
};

} // namespace wendle
