#include "views/archive/archive_past_view.h"

#include "language/i18n.h"
#include "state/selection_model.h"
#include "store/store.h"
#include "views/archive/archive_accessible.h"
#include "views/archive/archive_selection.h"
#include "views/common/archive_text.h"
#include "views/common/menu_style.h"
#include "views/common/row_reach.h"
#include "views/common/symbols.h"
#include "views/common/view_colours.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

constexpr int reach = rowReach; // the selection reaches this far beyond the column
constexpr int padding = 5;      // above and below a row
constexpr int lineSpacing = 1;  // between an entry's text and its notes
constexpr int markBox = 12;
constexpr int markSize = 9;
constexpr int partSpacing = 9; // between the mark and the text
constexpr int textIndent = markBox + partSpacing;
constexpr int headerBelow = 3;
constexpr int daySpacing = 16;
constexpr qreal cornerRadius = 4;
constexpr qreal circleOpacity = 0.7;
constexpr int firstMeasured = 1500;  // measured before the pane tells what is in view
constexpr int textsPerTurn = 400;    // laid out at a time between events, a few ms
constexpr int entriesPerTurn = 3000; // placed at a time, their heights known

} // namespace

ArchivePastView::ArchivePastView(const ViewContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_measuredTo(firstMeasured)
    , m_measuring(new QTimer(this)) {
    archiveAccessible::install();
    setObjectName(u"archivePast"_s);
    // F6 and Tab reach it; a click selects without taking the focus from a field.
    setFocusPolicy(Qt::TabFocus);
    m_measuring->setSingleShot(true);
    m_measuring->setInterval(0);
    connect(m_measuring, &QTimer::timeout, this, &ArchivePastView::measureMore);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(context.sel, &SelectionModel::archiveSelectionChanged, this,
            qOverload<>(&QWidget::update));
}

void ArchivePastView::setDays(const QList<archiveDays::PastDay>& days, const QDateTime& now,
                              const Look& look) {
    if (look != m_look || !m_measured) {
        m_look = look;
        m_longestHeader.reset();
        m_heights.clear();
        m_taskText = ArchiveText(look.taskFont);
        m_noteText = ArchiveText(look.noteFont);
        m_headerText = ArchiveText(look.headerFont);
        m_measured = true;
    }
    const QString language = I18n::lang();
    if (now.date() != m_labelDate || language != m_labelLanguage) {
        m_labels.clear();
        m_longestHeader.reset();
        m_labelDate = now.date();
        m_labelLanguage = language;
    }
    m_days = days;
    m_now = now;
    m_measuredDays = 0;
    m_entryOf.clear();
    m_placedWidth = -1;
    updateGeometry();
    update();
    archiveAccessible::daysChanged(this);
}

const QString& ArchivePastView::label(int dayIndex) const {
    const DayKey& date = m_days[dayIndex].date;
    auto it = m_labels.find(date);
    if (it == m_labels.end())
        it = m_labels.insert(date, archiveDays::label(date, m_now));
    return *it;
}

// A bound on the width of every past day's header: the widest of a sample with every weekday in
// every month and the day word, with room for other digits, and the widest key that does not
// parse. Nothing when one of them cannot be measured without a layout.
std::optional<qreal> ArchivePastView::longestHeader() const {
    if (m_longestHeader)
        return *m_longestHeader;
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    QStringList samples{I18n::t(u"Yesterday"_s), u"0000-00-00"_s};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day)
            samples.append(archiveDays::label(QDate(2024, month, day).toString(Qt::ISODate), now));
    }
    qreal widest = 0;
    for (const QString& sample : std::as_const(samples)) {
        const std::optional<qreal> width = m_headerText.summedWidth(sample);
        if (!width)
            return std::nullopt;
        widest = qMax(widest, *width);
    }
    qreal narrowDigit = 1e9;
    qreal wideDigit = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        const qreal advance = m_headerText.summedWidth(QString(QChar(digit))).value_or(0);
        narrowDigit = qMin(narrowDigit, advance);
        wideDigit = qMax(wideDigit, advance);
    }
    m_longestHeader = widest + 10 * (wideDigit - narrowDigit);
    return *m_longestHeader;
}

// A day's header is measured without being made while every header clearly fits on a line.
int ArchivePastView::headerHeight(int dayIndex, int columnWidth) const {
    const std::optional<qreal> longest = longestHeader();
    if (longest && *longest + ArchiveText::measureSlack <= columnWidth)
        return m_headerText.lineHeight();
    return m_headerText.height(label(dayIndex), columnWidth);
}

QStringList ArchivePastView::headers() const {
    QStringList labels;
    labels.reserve(m_days.size());
    for (int d = 0; d < m_days.size(); ++d)
        labels.append(label(d));
    return labels;
}

void ArchivePastView::measureThrough(int y) {
    if (y <= m_measuredTo)
        return;
    m_measuredTo = y;
    if (m_placedWidth < 0)
        return;
    // Nothing changes unless a day placed at a guessed height now begins above y.
    if (m_placedExact < m_days.size() && m_placed[m_headerRow[m_placedExact]].top < y) {
        m_stale = true;
        updateGeometry();
        update();
    }
}

void ArchivePastView::measureDays(int count, bool shown) {
    if (count <= m_measuredDays)
        return;
    m_measuredDays = count;
    if (m_placedWidth >= 0 && m_placedExact < count) {
        m_stale = true;
        updateGeometry();
        if (shown)
            update();
    }
}

void ArchivePastView::measureMore() {
    if (!isVisible() || m_placedWidth < 0 || m_placedExact >= m_days.size())
        return;
    // Days measured before, at this width, cost little: a search measures on in a few turns.
    const int textWidth = qMax(1, m_placedWidth - 2 * reach - textIndent);
    const QHash<TaskId, int>* known = !m_heights.isEmpty() && m_heights.first().width == textWidth
                                          ? &m_heights.first().of
                                          : nullptr;
    int day = m_placedExact;
    for (int fresh = 0, seen = 0;
         day < m_days.size() && fresh < textsPerTurn && seen < entriesPerTurn; ++day) {
        for (const ArchivedItem& entry : m_days[day].entries)
            fresh += known && known->contains(entry.id) ? 0 : 1;
        seen += int(m_days[day].entries.size());
    }
    // What is measured here lies below what has been in view: nothing shown moves.
    measureDays(qMax(m_measuredDays, day), false);
}

int ArchivePastView::entryHeight(const ArchivedItem& entry, int textWidth) const {
    if (m_heights.isEmpty() || m_heights.first().width != textWidth) {
        const auto known = std::find_if(m_heights.begin(), m_heights.end(),
                                        [&](const Heights& h) { return h.width == textWidth; });
        if (known != m_heights.end()) {
            m_heights.move(known - m_heights.begin(), 0);
        } else {
            m_heights.prepend({textWidth, {}});
            if (m_heights.size() > 3)
                m_heights.removeLast();
        }
    }
    QHash<TaskId, int>& heights = m_heights.first().of;
    if (const auto it = heights.constFind(entry.id); it != heights.cend())
        return *it;
    int height = padding + m_taskText.height(entry.text, textWidth);
    for (const QString& note : entry.notes) {
        if (!note.isEmpty())
            height += lineSpacing + m_noteText.height(note, textWidth);
    }
    height += padding;
    heights.insert(entry.id, height);
    return height;
}

void ArchivePastView::place(int width) const {
    if (width == m_placedWidth && !m_stale)
        return;
    // Days measured more keep the places of those above them.
    const int from = width == m_placedWidth ? m_placedExact : 0;
    m_placedWidth = width;
    m_stale = false;
    int y = 0;
    if (from == 0) {
        m_placed.clear();
        m_headerRow.clear();
        m_headerRow.reserve(m_days.size());
        m_measuredEntries = 0;
        m_measuredHeight = 0;
    } else {
        y = m_placed[m_headerRow[from]].top - daySpacing;
        m_placed.resize(m_headerRow[from]);
        m_headerRow.resize(from);
    }
    const int columnWidth = qMax(1, width - 2 * reach);
    const int textWidth = qMax(1, columnWidth - textIndent);
    int& measured = m_measuredEntries;
    qint64& measuredHeight = m_measuredHeight;
    m_placedExact = from;
    for (int d = from; d < m_days.size(); ++d) {
        if (d > 0)
            y += daySpacing;
        const QList<ArchivedItem>& entries = m_days[d].entries;
        m_headerRow.append(int(m_placed.size()));
        if (m_placedExact < d || (y >= m_measuredTo && d >= m_measuredDays)) {
            // Not yet measured: one block as tall as its entries are on average so far.
            const int entry = measured > 0 ? int(measuredHeight / measured)
                                           : 2 * padding + m_taskText.lineHeight();
            const int height =
                m_headerText.lineHeight() + headerBelow + int(entries.size()) * entry;
            m_placed.append({y, height, d, -1});
            y += height;
            continue;
        }
        ++m_placedExact;
        const int header = headerHeight(d, columnWidth);
        m_placed.append({y, header, d, -1});
        y += header + headerBelow;
        for (int e = 0; e < entries.size(); ++e) {
            const int height = entryHeight(entries[e], textWidth);
            m_placed.append({y, height, d, e});
            y += height;
            measuredHeight += height;
        }
        measured += int(entries.size());
    }
    m_height = y;
    if (m_placedExact < m_days.size())
        m_measuring->start();
}

int ArchivePastView::heightForWidth(int width) const {
    place(width);
    return m_height;
}

QSize ArchivePastView::sizeHint() const {
    return {280, heightForWidth(280)};
}

QRect ArchivePastView::entryRect(const TaskId& id) {
    if (m_entryOf.isEmpty()) {
        for (int d = 0; d < m_days.size(); ++d) {
            const QList<ArchivedItem>& entries = m_days[d].entries;
            for (int e = 0; e < entries.size(); ++e)
                m_entryOf.insert(entries[e].id, {d, e});
        }
    }
    const auto it = m_entryOf.constFind(id);
    if (it == m_entryOf.cend())
        return {};
    const auto [day, entry] = *it;
    measureDays(day + 1);
    place(width());
    const Placed& placed = m_placed[m_headerRow[day] + 1 + entry];
    return QRect(0, placed.top, width(), placed.height);
}

int ArchivePastView::dayTop(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= m_days.size())
        return 0;
    measureDays(dayIndex + 1);
    place(width());
    return m_placed[m_headerRow[dayIndex]].top;
}

QRect ArchivePastView::placedEntryRect(int dayIndex, int entryIndex) const {
    if (dayIndex < 0 || dayIndex >= m_days.size())
        return {};
    place(width());
    const int header = m_headerRow[dayIndex];
    const Placed& placed =
        dayIndex < m_placedExact ? m_placed[header + 1 + entryIndex] : m_placed[header];
    return QRect(0, placed.top, width(), placed.height);
}

const ArchivePastView::Placed* ArchivePastView::placedAt(int y) const {
    place(width());
    const auto it = std::upper_bound(m_placed.cbegin(), m_placed.cend(), y,
                                     [](int value, const Placed& p) { return value < p.top; });
    if (it == m_placed.cbegin())
        return nullptr;
    const Placed* placed = &*(it - 1);
    return y < placed->top + placed->height ? placed : nullptr;
}

std::optional<TaskId> ArchivePastView::entryAt(QPoint point) const {
    if (!rect().contains(point))
        return std::nullopt;
    const Placed* placed = placedAt(point.y());
    if (!placed || placed->entry < 0)
        return std::nullopt;
    return m_days[placed->day].entries[placed->entry].id;
}

void ArchivePastView::paintEvent(QPaintEvent* event) {
    place(width());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    const auto first = std::upper_bound(
        m_placed.cbegin(), m_placed.cend(), exposed.top(),
        [](int value, const Placed& placed) { return value < placed.top + placed.height; });
    const QSet<TaskId>& selection = m_context.sel->archiveSelection();
    const int columnWidth = qMax(1, width() - 2 * reach);
    for (auto it = first; it != m_placed.cend() && it->top <= exposed.bottom(); ++it) {
        if (it->entry < 0) {
            p.setPen(toneColour(this, Tone::secondary));
            m_headerText.draw(p, label(it->day), QPointF(reach, it->top), columnWidth);
            continue;
        }
        const ArchivedItem& entry = m_days[it->day].entries[it->entry];
        paintEntry(p, entry, QRect(0, it->top, width(), it->height), selection.contains(entry.id));
    }
}

void ArchivePastView::paintEntry(QPainter& p, const ArchivedItem& entry, const QRect& rect,
                                 bool selected) const {
    if (selected) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect), cornerRadius, cornerRadius);
        p.fillPath(shape, toneColour(this, Tone::selection));
    }
    const int textX = reach + textIndent;
    const int textWidth = qMax(1, rect.width() - 2 * reach - textIndent);
    const int top = rect.top() + padding;
    const int baseline = top + m_taskText.firstBaseline();

    const QRectF box =
        symbols::boxOnBaseline(reach + (markBox - markSize) / 2.0, baseline, markSize);
    if (entry.completed)
        symbols::paint(p, u"checkmark"_s, box, toneColour(this, Tone::secondary));
    else
        symbols::paint(p, u"circle"_s, box, toneColour(this, Tone::accent, circleOpacity));

    QFont title = m_look.taskFont;
    title.setStrikeOut(entry.completed);
    p.setPen(toneColour(this, Tone::secondary));
    m_taskText.draw(p, entry.text, QPointF(textX, top), textWidth, title);
    int y = top + m_taskText.height(entry.text, textWidth);
    p.setPen(toneColour(this, Tone::tertiary));
    for (const QString& note : entry.notes) {
        if (note.isEmpty())
            continue;
        y += lineSpacing;
        m_noteText.draw(p, note, QPointF(textX, y), textWidth);
        y += m_noteText.height(note, textWidth);
    }
}

void ArchivePastView::resizeEvent(QResizeEvent*) {
    place(width());
}

void ArchivePastView::mousePressEvent(QMouseEvent* event) {
    // Not the window's background: a press here does not move the window.
    event->accept();
    m_pressed = event->button() == Qt::LeftButton;
}

void ArchivePastView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ArchivePastView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
        return;
    // The selection changes on release: the click monitor compares it with what it was then.
    if (const std::optional<TaskId> id = entryAt(event->position().toPoint())) {
        archiveSelection::selectEntry(*m_context.sel, *m_context.store, *m_context.ui, *id,
                                      event->modifiers());
    } else if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
}

void ArchivePastView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    archiveAccessible::focusLead(this);
}

void ArchivePastView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard (the Menu key, Shift+F10): the menu of the entry the keys are on, under
    // it.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const std::optional<TaskId> id = keyboard ? keyboardEntry() : entryAt(event->pos());
    if (!id) {
        event->ignore();
        return;
    }
    event->accept();
    QMenu* menu = makeContextMenu(*id);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(keyboard ? mapToGlobal(entryRect(*id).bottomLeft() + QPoint(reach, 0))
                         : event->globalPos());
}

std::optional<TaskId> ArchivePastView::keyboardEntry() const {
    const SelectionModel& sel = *m_context.sel;
    const std::optional<TaskId>& lead = sel.archiveLeadID();
    if (!lead || !sel.archiveSelection().contains(*lead))
        return std::nullopt;
    return lead;
}

QMenu* ArchivePastView::makeContextMenu(const TaskId& id) {
    const QString deleteText = I18n::t(u"Delete"_s);
    QMenu* menu = rowMenu(this, u"archivedRowMenu"_s, deleteText);

    SelectionModel* sel = m_context.sel;
    Store* store = m_context.store;
    QAction* back = menu->addAction(I18n::t(u"Bring back to today"_s));
    back->setObjectName(u"bringBackAction"_s);
    connect(back, &QAction::triggered, menu,
            [sel, store, id] { archiveSelection::bringBack(*sel, *store, id); });
    menu->addSeparator();
    QAction* remove = menu->addAction(deleteText);
    remove->setObjectName(u"deleteAction"_s);
    connect(remove, &QAction::triggered, menu,
            [sel, store, id] { archiveSelection::remove(*sel, *store, id); });
    return menu;
}

} // namespace wendle
