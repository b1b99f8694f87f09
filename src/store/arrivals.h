#pragma once

#include "model/todo_item.h"

#include <QString>

namespace wendle {

class NotificationCenter;

// "arrival-" and the entry's own identifier in upper case: 44 characters.
QString arrivalIdentifier(const ScheduledItem& entry);

// The notification that the "testArrival" preference asks for at launch: its text as title,
// five seconds later, without asking for permission.
void submitTestArrival(NotificationCenter& center, const QString& title);

} // namespace wendle
