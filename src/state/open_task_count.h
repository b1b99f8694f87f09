#pragma once

#include "model/todo_item.h"

namespace wendle {

class Store;

// The tasks of today's list that are shown today and not done.
int openTaskCount(const TodoList& items, bool weekend);
int openTaskCount(const Store& store);

} // namespace wendle
