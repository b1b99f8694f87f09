#pragma once

#include <functional>

class QObject;
class QWidget;

namespace wendle {

class Scheduler;
class SelectionModel;
class Store;
class UIState;

// What the key handling acts on. Everything lives at least as long as the handling.
struct KeyContext {
    Store* store = nullptr;
    UIState* ui = nullptr;
    SelectionModel* sel = nullptr;
    Scheduler* scheduler = nullptr; // ends a hop between fields
    QObject* owner = nullptr;       // scheduled work is dropped with it
    QWidget* window = nullptr;      // the main window, over which a key's questions are asked
    std::function<void()> focusAdd; // the focus-add notification; may be empty
};

// What a key will do once it is pressed; empty when the key is not used.
using KeyAction = std::function<void()>;

} // namespace wendle
