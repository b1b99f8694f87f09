#include "views/common/view_fonts.h"

#include "state/uistate.h"

namespace wendle::viewFonts {

QFont task(const UIState& ui) {
    return sized(ui, 0);
}

QFont note(const UIState& ui) {
    return sized(ui, -2);
}

QFont title(const UIState& ui) {
    return UIState::designFont(FontDesign::serif, ui.baseSize() + 1, QFont::DemiBold);
}

QFont sized(const UIState& ui, int delta) {
    return UIState::designFont(ui.design(), ui.baseSize() + delta);
}

QFont system(int pixelSize, QFont::Weight weight) {
    return UIState::designFont(FontDesign::standard, pixelSize, weight);
}

} // namespace wendle::viewFonts
