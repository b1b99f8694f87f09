#pragma once

#include "language/i18n.h"

#include <span>

namespace wendle {

// The translations of the given English keys in one context of a language's embedded
// translation file; keys without a translation are left out. Empty when the file is missing.
I18n::Table readTable(const QString& code, const char* context, std::span<const char* const> keys);

} // namespace wendle
