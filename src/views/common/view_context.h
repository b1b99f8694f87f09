#pragma once

#include <functional>

class QSettings;

namespace wendle {

class NoticeBoard;
class Scheduler;
class SelectionModel;
class Store;
class UIState;

// The shared objects every view of the today window works on. The creator keeps them alive
// for as long as the views exist.
struct ViewContext {
    Store* store = nullptr;
    UIState* ui = nullptr;
    SelectionModel* sel = nullptr;
    Scheduler* scheduler = nullptr;     // delayed steps of the screenshot staging
    QSettings* prefs = nullptr;         // the standard preferences ("shot")
    std::function<bool()> reduceMotion; // may be empty: animations on
    NoticeBoard* notices = nullptr;     // may be null: no notices above the entry field

    bool animate() const { return !reduceMotion || !reduceMotion(); }
};

} // namespace wendle
