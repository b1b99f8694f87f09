#include "views/archive/archive_timeline.h"

#include "language/i18n.h"
#include "state/uistate.h"
#include "store/store.h"
#include "views/archive/archive_days.h"
#include "views/archive/archive_past_view.h"
#include "views/archive/archive_today_rule.h"
#include "views/archive/scheduled_editing.h"
#include "views/archive/scheduled_row.h"
#include "views/common/row_reach.h"
#include "views/common/text_block.h"
#include "views/common/view_fonts.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int top = 8;
constexpr int trailingInset = 16;
constexpr int spacing = 16;    // between the elements of the column
constexpr int headerBelow = 3; // between a day's header and its first row
constexpr int ruleBelow = 5;

QFont headerFont(const UIState& ui) {
    return UIState::designFont(ui.design(), ui.baseSize() - 2, QFont::DemiBold);
}

} // namespace

ArchiveTimeline::ArchiveTimeline(const ViewContext& context, ScheduledEditing& editing,
                                 QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_editing(editing)
    , m_rule(new ArchiveTodayRule(this))
    , m_message(new TextBlock(this))
    , m_past(new ArchivePastView(context, this)) {
    setObjectName(u"archiveTimeline"_s);
    m_message->setObjectName(u"archiveMessage"_s);
    m_message->setTone(Tone::secondary);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_rule->hide();
    m_message->hide();
    m_past->hide();
}

void ArchiveTimeline::refresh() {
    const Store& store = *m_context.store;
    const UIState& ui = *m_context.ui;
    const ScheduledRow::Look rowLook{viewFonts::task(ui), viewFonts::note(ui), I18n::lang()};

    const QList<archiveDays::FutureGroup> groups = archiveDays::futureGroups(store.scheduled());
    QSet<DayKey> days;
    QSet<TaskId> entries;
    m_groups.clear();
    for (const archiveDays::FutureGroup& group : groups) {
        TextBlock*& header = m_headers[group.day];
        if (!header) {
            header = new TextBlock(this);
            header->setObjectName(u"futureHeader:"_s + group.day);
            header->setTone(Tone::secondary);
            header->show();
        }
        header->setText(archiveDays::futureLabel(group.day));
        header->setTextFont(headerFont(ui));
        days.insert(group.day);
        Group shown{group.day, {}};
        for (const ScheduledItem& entry : group.entries) {
            ScheduledRow*& row = m_rows[entry.id];
            if (!row) {
                row = new ScheduledRow(*m_context.store, m_editing, entry.id, this);
                row->show();
            }
            row->setEntry(entry, rowLook);
            entries.insert(entry.id);
            shown.entries.append(entry.id);
        }
        m_groups.append(std::move(shown));
    }
    dropUnused(days, entries);

    m_rule->setVisible(!store.scheduled().isEmpty());
    m_rule->refresh();

    const QList<archiveDays::PastDay> past = archiveDays::filteredDays(store, ui.archiveQuery());
    QString message;
    if (store.archive().isEmpty())
        message = I18n::t(u"Past days will collect here at midnight."_s);
    else if (past.isEmpty())
        message = I18n::t(u"No matches"_s);
    m_message->setText(message);
    m_message->setTextFont(viewFonts::sized(ui, -1));
    m_message->setVisible(!message.isEmpty());
    m_past->setDays(past, store.now(), {viewFonts::task(ui), viewFonts::note(ui), headerFont(ui)});
    m_past->setVisible(!past.isEmpty());

    arrange(width(), true);
    updateGeometry();
}

void ArchiveTimeline::dropUnused(const QSet<DayKey>& days, const QSet<TaskId>& entries) {
    for (auto it = m_headers.begin(); it != m_headers.end();) {
        if (days.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        it.value()->deleteLater();
        it = m_headers.erase(it);
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (entries.contains(it.key())) {
            ++it;
            continue;
        }
        // The row may be the one whose menu or field called us: delete it later.
        ScheduledRow* row = it.value();
        if (row->isAncestorOf(QApplication::focusWidget()))
            QApplication::focusWidget()->clearFocus();
        row->hide();
        row->deleteLater();
        it = m_rows.erase(it);
    }
}

void ArchiveTimeline::refreshEditing() {
    for (ScheduledRow* row : std::as_const(m_rows))
        row->showEditing();
}

void ArchiveTimeline::focusOpenField() {
    const auto& title = m_editing.editingScheduledID();
    const auto& note = m_editing.editingScheduledNoteID();
    if (ScheduledRow* row = scheduledRow(title ? *title : note ? *note : TaskId()))
        row->focusField();
}

QRect ArchiveTimeline::openFieldRect() const {
    const auto& title = m_editing.editingScheduledID();
    const auto& note = m_editing.editingScheduledNoteID();
    const ScheduledRow* row = scheduledRow(title ? *title : note ? *note : TaskId());
    if (!row)
        return {};
    const QRect field = row->openFieldRect();
    return field.isEmpty() ? QRect() : field.translated(row->pos());
}

ScheduledRow* ArchiveTimeline::scheduledRow(const TaskId& entryID) const {
    return m_rows.value(entryID);
}

QList<ScheduledRow*> ArchiveTimeline::scheduledRows() const {
    QList<ScheduledRow*> rows;
    for (const Group& group : m_groups) {
        for (const TaskId& id : group.entries)
            rows.append(m_rows.value(id));
    }
    return rows;
}

QList<TextBlock*> ArchiveTimeline::futureHeaders() const {
    QList<TextBlock*> headers;
    for (const Group& group : m_groups)
        headers.append(m_headers.value(group.day));
    return headers;
}

int ArchiveTimeline::ruleTop() const {
    return m_rule->y();
}

int ArchiveTimeline::futureGroupTop(int index) const {
    if (index < 0 || index >= m_groups.size())
        return 0;
    return m_headers.value(m_groups[index].day)->y();
}

int ArchiveTimeline::pastDayTop(int index) const {
    return m_past->y() + m_past->dayTop(index);
}

int ArchiveTimeline::pastDayCount() const {
    return m_past->isHidden() ? 0 : int(m_past->days().size());
}

int ArchiveTimeline::arrange(int width, bool apply) const {
    const int x = m_context.ui->listInset();
    const int columnWidth = qMax(1, width - x - trailingInset);
    int y = top;
    bool first = true;
    const auto next = [&] {
        if (!std::exchange(first, false))
            y += spacing;
    };
    for (const Group& group : m_groups) {
        next();
        TextBlock* header = m_headers.value(group.day);
        const int headerHeight = header->heightForWidth(columnWidth);
        if (apply)
            header->setGeometry(x, y, columnWidth, headerHeight);
        y += headerHeight + headerBelow;
        for (const TaskId& id : group.entries) {
            ScheduledRow* row = m_rows.value(id);
            const int height = row->heightForWidth(columnWidth);
            if (apply)
                row->setGeometry(x, y, columnWidth, height);
            y += height;
        }
    }
    if (!m_rule->isHidden()) {
        next();
        m_ruleTop = y;
        if (apply)
            m_rule->setGeometry(x, y, columnWidth, m_rule->rowHeight());
        y += m_rule->rowHeight() + ruleBelow;
    }
    if (!m_message->isHidden()) {
        next();
        const int height = m_message->heightForWidth(columnWidth);
        if (apply)
            m_message->setGeometry(x, y, columnWidth, height);
        y += height;
    }
    if (!m_past->isHidden()) {
        next();
        const int pastWidth = columnWidth + 2 * rowReach;
        const int height = m_past->heightForWidth(pastWidth);
        if (apply)
            m_past->setGeometry(x - rowReach, y, pastWidth, height);
        y += height;
    }
    return y;
}

int ArchiveTimeline::heightForWidth(int width) const {
    const int natural = arrange(width, false);
    if (m_rule->isHidden() || !parentWidget())
        return natural;
    // Room below the rule for a whole view, so that the rule can be scrolled to the top.
    return qMax(natural, m_ruleTop + parentWidget()->height());
}

QSize ArchiveTimeline::sizeHint() const {
    // At the width it has once shown: years of archive are not worth measuring at a second one.
    return {280, heightForWidth(isVisible() ? width() : 280)};
}

bool ArchiveTimeline::event(QEvent* event) {
    // A row's height changed (a field opened, a note added): close up behind it.
    if (event->type() == QEvent::LayoutRequest && !m_arranging) {
        m_arranging = true;
        arrange(width(), true);
        m_arranging = false;
        updateGeometry();
    }
    return QWidget::event(event);
}

void ArchiveTimeline::resizeEvent(QResizeEvent*) {
    arrange(width(), true);
}

void ArchiveTimeline::mousePressEvent(QMouseEvent* event) {
    // Empty space of the pane is not the window's background: it does not move the window.
    event->accept();
}

void ArchiveTimeline::mouseReleaseEvent(QMouseEvent* event) {
    // A click on empty space takes the focus from any field, which saves it.
    event->accept();
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace wendle
