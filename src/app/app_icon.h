#pragma once

#include <QIcon>

namespace wendle {

// The application's icon, from the PNG sizes up to largest in the resource at
// ":/icons/NxN/<desktop id>.png".
QIcon appIcon(int largest = 256);

} // namespace wendle
