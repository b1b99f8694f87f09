#pragma once

#include "views/common/text_field.h"

namespace wendle {

class Store;

// Undo and Redo of the Edit menu: a focused text field that can be edited undoes its own
// typing; otherwise the store takes back or redoes the last change of the day.
void undoCommand(Store& store);
void redoCommand(Store& store);

} // namespace wendle
