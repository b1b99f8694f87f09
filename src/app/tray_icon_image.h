#pragma once

#include <QIcon>

namespace wendle {

// The tray icon: a ring with the open-task count inside when there is one, drawn at the sizes
// trays ask for. lightInk is for dark panels.
QIcon trayIconImage(int count, bool lightInk);

} // namespace wendle
