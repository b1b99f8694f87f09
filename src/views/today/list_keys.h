#pragma once

#include "model/todo_item.h"
#include "views/common/key_context.h"
#include "views/common/key_stroke.h"

#include <QList>
#include <QSet>

namespace wendle {

// The keys of today's list: moving and extending the selection, moving one task, ticking,
// deleting, editing and copying the selection. Nothing is used while no task is shown.
KeyAction listKeyAction(const KeyContext& context, const KeyStroke& stroke);

// The state Space gives the selected tasks: the opposite of a single task's, else done unless
// every selected task found is done already.
bool toggledDoneState(const TodoList& items, const QSet<TaskId>& selection);

// One line per selected task in stored order, hidden ones included: the text, then each
// non-empty note, joined by " // ".
QString selectionAsText(const TodoList& items, const QSet<TaskId>& selection);

} // namespace wendle
