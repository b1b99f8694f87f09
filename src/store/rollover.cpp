#include "store/store.h"

namespace wendle {

void Store::rolloverIfNeeded() {}

} // namespace wendle
