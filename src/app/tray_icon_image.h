#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

namespace wendle {

// The tray icon: a paper badge with a pencil-red rim, holding the open-task count in dark ink,
// or a tick when nothing is open. It carries its own background, so it reads the same on light
// and dark panels whatever the desktop says about its colours: the rim's shade stands at least
// 3:1 against both, the ink 15:1 against the paper.
namespace tray_icon {

inline constexpr QColor rim{0xC5, 0x54, 0x3F};
inline constexpr QColor paper{0xFB, 0xF8, 0xEA};
inline constexpr QColor ink{0x2A, 0x1E, 0x14};
inline constexpr QColor tick{0xA3, 0x41, 0x2F};

// The sides trays ask for, with their 2x forms.
inline constexpr int sides[] = {16, 22, 24, 32, 44, 48, 64};

// Drawn natively at side x side device pixels.
QImage draw(int side, int count);

} // namespace tray_icon

QIcon trayIconImage(int count);

} // namespace wendle
