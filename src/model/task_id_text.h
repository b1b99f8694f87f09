#pragma once

#include "model/todo_item.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace wendle {

// The canonical 36-character form, 8-4-4-4-12 hexadecimal digits, written in upper case.
// Parsing accepts either case and nothing else: no braces, no surrounding space.
QByteArray taskIdText(const TaskId& id);
std::optional<TaskId> taskIdFromText(QByteArrayView text);

} // namespace wendle
