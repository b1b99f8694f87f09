#pragma once

#include <cstdio>
#include <cstdlib>

namespace wendle::fuzz {

// Ends the run with the property that failed, so that libFuzzer keeps the input.
inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace wendle::fuzz
