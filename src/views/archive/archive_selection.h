#pragma once

#include "model/todo_item.h"

#include <QSet>
#include <Qt>

namespace wendle {

class SelectionModel;
class Store;
class UIState;

// Selection and row actions of the archive's past entries.
namespace archiveSelection {

// The selection when it holds id, else id alone.
QSet<TaskId> targets(const SelectionModel& sel, const TaskId& id);

// Click selection over the entries shown: Ctrl adds or removes one entry, Shift selects the run
// from the anchor (a plain click without one). Every click takes the keyboard focus from any
// field, so that the archive keys apply.
void selectEntry(SelectionModel& sel, const Store& store, const UIState& ui, const TaskId& id,
                 Qt::KeyboardModifiers modifiers);

// The context menu's actions: the targets leave the selection, then come back onto today's
// list or are deleted.
void bringBack(SelectionModel& sel, Store& store, const TaskId& id);
void remove(SelectionModel& sel, Store& store, const TaskId& id);

} // namespace archiveSelection

} // namespace wendle
