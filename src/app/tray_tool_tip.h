#pragma once

#include <QString>

namespace wendle {

// The tray icon's tooltip in the interface language: "Wendle — 6 tasks to do", or
// "Wendle — all done", with a line about a problem (a save that fails, say) under it.
QString trayToolTip(int openCount, const QString& problem = {});

} // namespace wendle
