#pragma once

#include <QFont>

namespace wendle {

class UIState;

// The fonts of the today window, all derived from the display settings on every call.
namespace viewFonts {

QFont task(const UIState& ui);                     // baseSize, the chosen design
QFont note(const UIState& ui);                     // baseSize - 2
QFont title(const UIState& ui);                    // baseSize + 1, semibold, always serif
QFont sized(const UIState& ui, int delta);         // baseSize + delta, regular, the design
QFont system(int pixelSize, QFont::Weight weight); // the default design at a fixed size

} // namespace viewFonts

} // namespace wendle
