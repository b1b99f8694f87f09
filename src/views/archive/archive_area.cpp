#include "views/archive/archive_area.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/archive/archive_search_field.h"
#include "views/archive/archive_view.h"
#include "views/common/text_button.h"
#include "views/common/view_fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int todaySide = 16;
constexpr int todayTop = 2;
} // namespace

ArchiveArea::ArchiveArea(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_pane(new ArchiveView(context, this))
    , m_todayLine(new QWidget(this))
    , m_today(new TextButton(m_todayLine))
    , m_search(new ArchiveSearchField(*context.ui, this)) {
    setObjectName(u"archiveArea"_s);
    m_todayLine->setObjectName(u"archiveTodayLine"_s);
    m_today->setObjectName(u"todayButton"_s);

    auto* line = new QHBoxLayout(m_todayLine);
    line->setContentsMargins(todaySide, todayTop, todaySide, 0);
    line->setSpacing(0);
    line->addStretch(1);
    line->addWidget(m_today);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pane, 1);
    layout->addWidget(m_todayLine);
    layout->addWidget(m_search);

    connect(m_today, &TextButton::clicked, this,
            [this] { m_context.ui->setShowingArchive(false); });
    UIState* ui = context.ui;
    for (auto setting :
         {&UIState::fontDesignChanged, &UIState::textSizeChanged, &UIState::languageChanged})
        connect(ui, setting, this, &ArchiveArea::refresh);
    connect(ui, &UIState::paperToneChanged, this, [this] { update(); });
    m_search->field()->installEventFilter(this);
    refresh();
}

// The archive's texts are folded for the search while the user's hand goes to the keys, not on
// the first keystroke; not when the pane opens, since a pane only read never needs them.
bool ArchiveArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search->field() && event->type() == QEvent::FocusIn)
        m_context.store->prepareArchiveSearch();
    return QWidget::eventFilter(watched, event);
}

void ArchiveArea::refresh() {
    m_today->setButtonFont(viewFonts::sized(*m_context.ui, -2));
    m_today->setText(I18n::t(u"Today"_s));
    m_today->setToolTip(I18n::t(u"Back to today"_s));
    m_today->updateGeometry();
    m_search->refresh();
}

} // namespace wendle
