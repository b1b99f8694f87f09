#pragma once

#include "language/i18n.h"

#include <QStringList>

namespace wendle {

// The English texts of the desktop entry and the AppStream metainfo that are not texts of the
// interface as well, in the order the files hold them. The files are translated from them
// when the package is built; their translations live beside the interface's, in the same
// table of each language.
QStringList desktopTexts();

// The context those translations live in.
inline constexpr char desktopTextContext[] = "Desktop";

// English text -> translation of the desktop texts for a language code; empty for an unknown
// code.
I18n::Table desktopTable(const QString& code);

} // namespace wendle
