#pragma once

namespace wendle {

class SelectionModel;
class Store;

// After the lists were replaced from the day file, the selection and the in-place editing let
// go of the tasks and archive entries that are no longer there; the rest stays as it was.
void forgetVanishedTasks(SelectionModel& sel, const Store& store);

} // namespace wendle
