#pragma once

#include <array>

namespace wendle {

// The English texts of the interface, which are also the keys of the translation tables.
inline constexpr int translationKeyCount = 164;
const std::array<const char*, translationKeyCount>& translationKeys();

// The context every translation lives in.
inline constexpr char translationContext[] = "Wendle";

} // namespace wendle
