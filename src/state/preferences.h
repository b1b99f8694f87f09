#pragma once

#include <QString>

class QSettings;

namespace wendle::preferences {

// Preference keys shared by the shell.
inline constexpr QLatin1StringView fontDesign{"fontDesign"};
inline constexpr QLatin1StringView textSize{"textSize"};
inline constexpr QLatin1StringView language{"language"};
inline constexpr QLatin1StringView paperTone{"paperTone"};
inline constexpr QLatin1StringView margin{"margin"};
inline constexpr QLatin1StringView appearance{"appearance"};
inline constexpr QLatin1StringView migratedFromPlume{"migratedFromPlume"};
inline constexpr QLatin1StringView windowFrame{"NSWindow Frame PlumeWindow"};
inline constexpr QLatin1StringView quickAddKey{"quickAddKey"};
inline constexpr QLatin1StringView testArrival{"testArrival"};

// What a display setting is while nothing is stored under its key, and what a reset restores.
namespace byDefault {
inline constexpr QLatin1StringView fontDesign{"system"};
inline constexpr QLatin1StringView textSize{"medium"};
inline constexpr QLatin1StringView language{"system"};
inline constexpr QLatin1StringView paperTone{"warm"};
inline constexpr QLatin1StringView margin{"standard"};
inline constexpr QLatin1StringView appearance{"system"};
} // namespace byDefault

// The string stored under key; a missing key or a value that is not a string gives fallback.
QString readString(const QSettings& settings, QLatin1StringView key, const QString& fallback);

// Copies the display settings of the former product once. The former suite counts as available
// only when its file exists; until then the copy is tried again at every start.
void copyFormerSuite(QSettings& standard, const QSettings& former);

} // namespace wendle::preferences
