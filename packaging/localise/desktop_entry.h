#pragma once

#include "translations.h"

#include <QString>

namespace wendle::localise {

// The desktop entry with the translations of its texts: after each GenericName, Comment and
// Keywords of the main group and each Name of an action, one line per language ("Comment[de]=").
// The application's own Name stays as it is in every language. What cannot be translated is
// added to problems.
QString localisedDesktopEntry(const QString& english, Problems& problems);

} // namespace wendle::localise
