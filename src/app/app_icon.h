#pragma once

#include <QIcon>

namespace wendle {

// The application's icon, from the PNG sizes in the resource at ":/icons/NxN/<desktop id>.png".
QIcon appIcon();

} // namespace wendle
