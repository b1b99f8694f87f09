#pragma once

namespace wendle {

// The selection and highlight backgrounds of a row, in today's list and in the archive alike,
// reach this far beyond the row's content on both sides; the row's widget is that much wider.
inline constexpr int rowReach = 6;

} // namespace wendle
