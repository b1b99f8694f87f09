#pragma once

#include <QAccessible>
#include <QMetaObject>

namespace wendle {

// The accessible interfaces of our own widgets come from one factory, installed on first use.
// A widget class that needs its own interface names it in its constructor, before anything can
// ask for the interface of the new object:
//     useAccessible<TaskListView, TaskListAccessible>();
using AccessibleMaker = QAccessibleInterface* (*)(QObject* object);

// From now on objects of type (and of its subclasses) get their interface from make.
void registerAccessible(const QMetaObject& type, AccessibleMaker make);

template <typename Widget, typename Interface> void useAccessible() {
    static const bool registered = [] {
        registerAccessible(Widget::staticMetaObject, [](QObject* object) -> QAccessibleInterface* {
            return new Interface(static_cast<Widget*>(object));
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace wendle
