#include "state/interface_language.h"

#include "language/i18n.h"
#include "language/qt_texts.h"
#include "state/uistate.h"

namespace wendle {

InterfaceLanguage::InterfaceLanguage(const UIState& ui, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_qtTexts(std::make_unique<QtTexts>()) {
    apply();
    // Heard before the views connect, so that what redraws finds the new language.
    connect(&ui, &UIState::languageChanged, this, &InterfaceLanguage::apply);
}

InterfaceLanguage::~InterfaceLanguage() = default;

void InterfaceLanguage::apply() {
    I18n::setLang(I18n::resolve(m_ui.language()));
    m_qtTexts->followLanguage();
}

} // namespace wendle
