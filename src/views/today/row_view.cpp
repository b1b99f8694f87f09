#include "views/today/row_view.h"

#include "language/i18n.h"
#include "views/common/note_line.h"
#include "views/common/symbol_button.h"
#include "views/common/text_block.h"
#include "views/common/view_colours.h"
#include "views/today/check_dot.h"
#include "views/today/link_finder.h"
#include "views/today/repeat_mark.h"
#include "views/today/row_host.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPainterPath>

#include <utility>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr qreal cornerRadius = 4;
constexpr qreal doneNoteOpacity = 0.55;
constexpr int linkSize = 11;
constexpr int pinSize = 10;
} // namespace

RowView::RowView(RowHost* host, const TaskId& id, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_id(id)
    , m_dot(new CheckDot(this))
    , m_title(new TextBlock(this)) {
    setObjectName(u"row:"_s + id.toString(QUuid::WithoutBraces));
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover, false);
    m_title->setObjectName(u"titleText"_s);
    m_title->setCursor(Qt::IBeamCursor);
    connect(m_dot, &CheckDot::clicked, this, &RowView::toggleOwnDone);
    m_inputs.item.id = id;
}

void RowView::setInputs(const RowInputs& inputs) {
    if (inputs == m_inputs && m_shown)
        return;
    const RowInputs previous = std::exchange(m_inputs, inputs);
    const bool first = !std::exchange(m_shown, true);
    showItem(previous, first);
    showEditing(previous, first);
    relayout();
    update();
}

void RowView::showItem(const RowInputs& previous, bool first) {
    const TodoItem& item = m_inputs.item;
    m_dot->setDone(item.done, !first && m_host->animate());
    if (m_inputs.lang != previous.lang || first)
        m_dot->setAccessibleName(I18n::t(item.done ? u"Untick"_s : u"Tick"_s));

    m_title->setText(item.text);
    m_title->setTextFont(m_inputs.taskFont);
    m_title->setTone(item.done ? Tone::secondary : Tone::label);
    m_title->setStrikeOut(item.done);

    if (first || item.text != previous.item.text) {
        m_link = firstWebAddress(item.text);
        if (m_link && !m_linkButton) {
            m_linkButton = new SymbolButton(u"arrow.up.right.square"_s, linkSize, this);
            m_linkButton->setObjectName(u"linkButton"_s);
            connect(m_linkButton, &SymbolButton::clicked, this, &RowView::openLink);
        }
        if (m_linkButton) {
            m_linkButton->setToolTip(m_link ? m_link->toString() : QString());
            m_linkButton->setAccessibleName(m_linkButton->toolTip());
        }
    }
    if (m_linkButton)
        m_linkButton->setVisible(m_link && !m_inputs.editing);
    showNotes();
    showMarks();
}

void RowView::showNotes() {
    const TodoItem& item = m_inputs.item;
    while (m_notes.size() > item.notes.size())
        delete m_notes.takeLast();
    while (m_notes.size() < item.notes.size()) {
        auto* note = new NoteLine(int(m_notes.size()), this);
        connect(note, &NoteLine::doubleClicked, this, &RowView::beginNoteEdit);
        note->show();
        m_notes.append(note);
    }
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        NoteLine* note = m_notes[i];
        note->setText(item.notes[i]);
        note->setTextFont(m_inputs.noteFont);
        note->setTone(Tone::secondary, item.done ? doneNoteOpacity : 1.0);
    }
}

void RowView::showMarks() {
    const TodoItem& item = m_inputs.item;
    const bool button = m_hovering && !m_inputs.editing;
    if ((button || item.pinnedTop) && !m_pinButton) {
        m_pinButton = new SymbolButton(u"pin"_s, pinSize, this);
        m_pinButton->setObjectName(u"pinButton"_s);
        connect(m_pinButton, &SymbolButton::clicked, this, [this] { m_host->pin(m_id); });
    }
    if (m_pinButton) {
        m_pinButton->setVisible(button || item.pinnedTop);
        m_pinButton->setSymbol(item.pinnedTop ? u"pin.fill"_s : u"pin"_s);
        m_pinButton->setTone(item.pinnedTop ? Tone::accent : Tone::secondary);
        m_pinButton->setAttribute(Qt::WA_TransparentForMouseEvents, !button);
        m_pinButton->setToolTip(button ? I18n::t(item.pinnedTop ? u"Unpin"_s : u"Pin to top"_s)
                                       : QString());
        m_pinButton->setAccessibleName(I18n::t(item.pinnedTop ? u"Unpin"_s : u"Pin to top"_s));
    }

    if (item.repeats && !m_repeatMark)
        m_repeatMark = new RepeatMark(this);
    if (m_repeatMark) {
        m_repeatMark->setVisible(item.repeats);
        if (item.repeats)
            m_repeatMark->setWeekdays(item.schedule == Schedule::weekdays);
    }
}

void RowView::toggleOwnDone() {
    TodoItem next = m_inputs.item;
    next.done = !next.done;
    write(next);
}

void RowView::openLink() {
    if (m_link && (m_link->scheme() == u"http" || m_link->scheme() == u"https"))
        QDesktopServices::openUrl(*m_link);
}

void RowView::write(const TodoItem& item) {
    m_host->writeItem(item);
}

void RowView::relayout() {
    m_cachedWidth = -1;
    updateGeometry();
    if (width() > 0)
        arrange(width(), true);
}

void RowView::resizeEvent(QResizeEvent*) {
    arrange(width(), true);
}

void RowView::paintEvent(QPaintEvent*) {
    const TodoItem& item = m_inputs.item;
    const bool highlight = item.highlighted && !item.done;
    const bool selected = m_inputs.selected && !m_inputs.editing;
    if (!highlight && !selected)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    if (highlight)
        p.fillPath(shape, toneColour(this, Tone::highlight));
    if (selected)
        p.fillPath(shape, toneColour(this, Tone::selection));
}

} // namespace wendle
