#include "store/store.h"

namespace wendle {

void Store::scheduleCompletedSweep() {}

} // namespace wendle
