#pragma once

#include <QtGlobal>

namespace wendle::test {

// The bounded count in the ordinary test run, the long one under "make soak" (WENDLE_SOAK=1).
inline int soakOr(int bounded, int soak) {
    return qEnvironmentVariableIntValue("WENDLE_SOAK") > 0 ? soak : bounded;
}

} // namespace wendle::test
