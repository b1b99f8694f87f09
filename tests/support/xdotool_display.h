#pragma once

#include <QStandardPaths>
#include <QString>

#include <cstdio>

namespace wendle::test {

// CTest's code for a skipped test.
inline constexpr int skipped = 77;

// Tests that drive a real X server with xdotool run only where there are both; otherwise they
// say why and are skipped.
inline bool missingXdotoolDisplay() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") &&
        !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return false;
    std::puts("SKIP: needs an X display and xdotool");
    return true;
}

} // namespace wendle::test
