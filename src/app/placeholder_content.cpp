#include "app/placeholder_content.h"

#include "language/i18n.h"
#include "model/visibility.h"
#include "state/open_task_count.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/common/view_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

PlaceholderContent::PlaceholderContent(Store& store, UIState& ui, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_ui(ui) {
    setObjectName(u"placeholderContent"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 36, 16, 8);
    m_title = new QLabel(this);
    m_count = new QLabel(this);
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_count);
    column->addLayout(header);
    m_list = new QLabel(this);
    m_list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_list->setWordWrap(true);
    m_list->setContentsMargins(ui.listInset(), 6, 16, 12);
    column->addWidget(m_list, 1);
    connect(&store, &Store::itemsChanged, this, &PlaceholderContent::refresh);
    connect(&ui, &UIState::textSizeChanged, this, &PlaceholderContent::refresh);
    refresh();
}

void PlaceholderContent::refresh() {
    const int size = m_ui.baseSize();
    m_title->setFont(UIState::designFont(FontDesign::serif, size + 1, QFont::DemiBold));
    m_title->setText(QLocale(I18n::locale()).toString(m_store.now().date(), u"dddd d MMM"_s));
    m_count->setFont(UIState::designFont(m_ui.design(), size - 2));
    QPalette secondary = m_count->palette();
    secondary.setColor(QPalette::WindowText, toneColour(this, Tone::secondary));
    m_count->setPalette(secondary);
    const int open = openTaskCount(m_store);
    m_count->setText(open > 0 ? I18n::tasksCount(open) : QString());
    QStringList lines;
    const bool weekend = m_store.isWeekendToday();
    for (const TodoItem& item : m_store.items()) {
        if (isVisibleToday(item, weekend))
            lines << (item.done ? u"✓  "_s : u"○  "_s) + item.text.toHtmlEscaped();
    }
    m_list->setFont(m_ui.nsBaseFont());
    m_list->setText(lines.join(u"<br>"_s));
}

} // namespace wendle
