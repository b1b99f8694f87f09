#include "views/today/content_view.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/archive/archive_area.h"
#include "views/common/hover_check.h"
#include "views/common/key_names.h"
#include "views/common/overlay_scroller.h"
#include "views/common/tool_tips.h"
#include "views/common/view_colours.h"
#include "views/today/add_field.h"
#include "views/today/composer.h"
#include "views/today/footer_view.h"
#include "views/today/header_view.h"
#include "views/today/notice_area.h"
#include "views/today/rule_view.h"
#include "views/today/shot_staging.h"
#include "views/today/task_list_view.h"
#include "views/today/today_actions.h"

#include <QAbstractButton>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr QSize minimumExpanded{230, 200};
constexpr QSize idealExpanded{280, 320};
constexpr int compactHeight = 34;

QScrollArea* makeScroll(QWidget* parent, QWidget* content) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(u"listScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // A press on the list takes the focus from a field, as before; Tab and F6 reach the list
    // inside, not its frame.
    scroll->setFocusPolicy(Qt::ClickFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar stays hidden; a thin handle over the list's trailing edge stands in for it.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace

ContentView::ContentView(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_actions(new TodayActions(context, this))
    , m_layout(new QVBoxLayout(this))
    , m_header(new HeaderView(context, this))
    , m_rule(new RuleView(this))
    , m_listPage(new QWidget(this))
    , m_list(new TaskListView(context, m_actions))
    , m_footer(new FooterView(context, m_listPage))
    , m_composer(new Composer([store = context.store] { return store->now(); }))
    , m_addField(new AddField(m_composer, m_listPage))
    , m_archiveSlot(new QWidget(this)) {
    setObjectName(u"contentView"_s);
    m_listPage->setObjectName(u"listPage"_s);
    m_archiveSlot->setObjectName(u"archiveSlot"_s);
    m_scroll = makeScroll(m_listPage, m_list);
    m_scroller = new OverlayScroller(m_scroll->verticalScrollBar(), m_scroll);
    m_scroll->installEventFilter(this);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);
    m_layout->addWidget(m_rule);
    m_layout->addWidget(m_listPage, 1);
    m_layout->addWidget(m_archiveSlot, 1);

    auto* page = new QVBoxLayout(m_listPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_scroll, 1);
    page->addWidget(m_footer);
    if (context.notices)
        page->addWidget(new NoticeArea(*context.notices, m_listPage));
    page->addWidget(m_addField);

    auto* slotLayout = new QVBoxLayout(m_archiveSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->setSpacing(0);

    connect(m_header, &HeaderView::doubleClicked, this,
            [this] { m_context.ui->setCompact(!m_context.ui->compact()); });
    connect(m_composer, &Composer::commitRequested, this, &ContentView::commitDraft);
    connect(m_composer, &Composer::focusChanged, this, &ContentView::setAddFocused);
    setArchiveArea(new ArchiveArea(context));
    hover::followPointerAfterPopups();
    toolTips::wrapAtReadableWidth();
    connectState();
    applySettings();
    applyMode();
}

ContentView::~ContentView() {
    // Editors and the entry field report the focus leaving as they go: let them do that while
    // everything they report to is still here.
    QWidget* focused = window()->focusWidget();
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
    m_composer->disconnect(this);
}

const Appearance* ContentView::carriedAppearance() const {
    return &m_context.ui->appearance();
}

void ContentView::setArchiveArea(QWidget* area) {
    m_archiveSlot->layout()->addWidget(area);
}

QList<TaskId> ContentView::targetIDs(const TaskId& id) const {
    return m_actions->targetIDs(id);
}

QString ContentView::draft() const {
    return m_composer->text();
}

void ContentView::setDraft(const QString& draft) {
    m_composer->setText(draft);
}

void ContentView::commitDraft(bool toTomorrow) {
    const QString taken = draft();
    setDraft(QString());
    m_actions->commitDraft(taken, toTomorrow);
}

QSize ContentView::sizeHint() const {
    if (m_context.ui->compact())
        return {idealExpanded.width(), compactHeight};
    return idealExpanded;
}

QSize ContentView::minimumSizeHint() const {
    if (m_context.ui->compact())
        return {minimumExpanded.width(), compactHeight};
    return minimumExpanded;
}

void ContentView::applyMode() {
    const UIState& ui = *m_context.ui;
    const bool list = !ui.compact() && !ui.showingArchive();
    // The entry field and any editor leave with the list, and so does the keyboard focus.
    QWidget* focused = window()->focusWidget();
    const bool leaving = !list && focused && m_listPage->isAncestorOf(focused);
    // The Archive button pressed from the keyboard: the keyboard goes on to the archive.
    const bool pressed = leaving && qobject_cast<QAbstractButton*>(focused);
    if (leaving)
        focused->clearFocus();
    m_rule->setVisible(!ui.compact());
    m_listPage->setVisible(list);
    m_archiveSlot->setVisible(!ui.compact() && ui.showingArchive());
    if (pressed && ui.showingArchive())
        focusArchive();
    refreshHeader();
    updateGeometry();
}

void ContentView::applySettings() {
    const UIState& ui = *m_context.ui;
    m_composer->setEntryFont(ui.nsBaseFont());
    m_composer->setPlaceholder(I18n::t(u"Add a task"_s));
    m_composer->setToolTip(
        I18n::t(u"%1 adds · %2 for another line · %3 for tomorrow · \"task // note\" attaches a "
                u"note · trailing ! pins, * repeats, *w repeats Mon–Fri"_s)
            .arg(keyName(Qt::Key_Return), keyName(Qt::SHIFT | Qt::Key_Return),
                 keyName(Qt::ALT | Qt::Key_Return)));
    m_list->refresh();
    m_footer->refresh();
    refreshHeader();
}

void ContentView::refreshHeader() {
    m_header->refresh();
}

void ContentView::focusAdd() {
    m_context.ui->setCompact(false);
    m_context.ui->setShowingArchive(false);
    m_composer->requestFocus();
}

bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll && event->type() == QEvent::Resize)
        m_scroller->follow(m_scroll->rect());
    return QWidget::eventFilter(watched, event);
}

void ContentView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toneColour(this, Tone::paper));
}

void ContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(m_staged, true))
        return;
    stageShot(*this, m_context);
}

} // namespace wendle
