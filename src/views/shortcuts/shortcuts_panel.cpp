#include "views/shortcuts/shortcuts_panel.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "views/common/view_colours.h"
#include "views/shortcuts/shortcuts_view.h"

#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

ShortcutsPanel::ShortcutsPanel(UIState& ui,
                               std::function<ShortcutsView::QuickAddKeyShown()> quickAddKey,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_view(new ShortcutsView(ui, std::move(quickAddKey), this)) {
    setObjectName(u"shortcutsPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_view);
    connect(&ui, &UIState::paperToneChanged, this, [this] { update(); });
}

void ShortcutsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opened again (not the desktop bringing it back): in the language chosen since.
    if (!event->spontaneous())
        setWindowTitle(I18n::t(u"Shortcuts"_s));
}

void ShortcutsPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toneColour(this, Tone::paper));
}

} // namespace wendle
