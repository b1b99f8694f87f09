#include "store/store.h"

namespace wendle {

void Store::resyncArrivalNotifications() {}

} // namespace wendle
