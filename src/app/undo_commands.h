#pragma once

#include "views/common/text_field.h"

namespace wendle {

class Store;

// Undo and Redo of the Edit menu: a focused text field that can be edited undoes its own
// typing; otherwise the store takes back or redoes the last change of the day.
void undoCommand(Store& store);
void redoCommand(Store& store);

// Cut, Copy, Paste and Select All of the Edit menu, in the focused text field of window.
enum class FieldEdit { cut, copy, paste, selectAll };
void editFocusedField(const QWidget& window, FieldEdit edit);

} // namespace wendle
