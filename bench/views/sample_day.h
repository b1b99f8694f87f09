#pragma once

#include "model/todo_item.h"

namespace wendle::bench {

// A realistic day: pinned, repeating, highlighted and done tasks, notes and a link.
inline TodoList sampleDay() {
    TodoList items;
    const auto add = [&items](const QString& text, auto&& change) {
        TodoItem item = TodoItem::make(text);
        change(item);
        items.append(item);
    };
    using namespace Qt::StringLiterals;
    add(u"Pay rent"_s, [](TodoItem& t) { t.pinnedTop = true; });
    add(u"Stand-up at 9:30"_s, [](TodoItem& t) {
        t.repeats = true;
        t.schedule = Schedule::weekdays;
    });
    add(u"Call Sam about the deck"_s, [](TodoItem& t) {
        t.notes = {u"ask about the figures on slide 4"_s, u"send the new logo"_s};
    });
    add(u"Book flights for June"_s, [](TodoItem& t) { t.highlighted = true; });
    add(u"Read the RFC draft at www.example.org/rfc-draft before Thursday"_s, [](TodoItem&) {});
    add(u"Water the plants"_s, [](TodoItem& t) { t.repeats = true; });
    add(u"Buy milk, eggs and bread"_s, [](TodoItem& t) {
        t.done = true;
        t.notes = {u"oat milk if they have it"_s};
    });
    add(u"Reply to Dana about Friday"_s, [](TodoItem&) {});
    return items;
}

// n plain tasks, every seventh with a note.
inline TodoList manyTasks(int n) {
    TodoList items;
    for (int i = 0; i < n; ++i) {
        TodoItem item = TodoItem::make(QStringLiteral("Task number %1 with a few words").arg(i));
        if (i % 7 == 0)
            item.notes = {QStringLiteral("a note under task %1").arg(i)};
        items.append(item);
    }
    return items;
}

} // namespace wendle::bench
