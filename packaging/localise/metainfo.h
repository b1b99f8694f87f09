#pragma once

#include "translations.h"

#include <QString>

namespace wendle::localise {

// The AppStream metainfo with the translations of its texts: after the summary, each paragraph
// and list item of the description and each screenshot caption, one copy per language marked
// with xml:lang. Release notes stay English. What cannot be translated is added to problems.
QString localisedMetainfo(const QString& english, Problems& problems);

} // namespace wendle::localise
