#include "views/today/row_heights.h"

#include "views/today/link_finder.h"
#include "views/today/repeat_mark.h"
#include "views/today/row_view.h"

#include <QFontMetricsF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// Every web address the link finder takes has a dot in its host or a scheme before it.
bool mayHoldLink(const QString& text) {
    return text.contains(u'.') || text.contains(u':');
}

// Whether the text lies on one line in this room, as its layout would have it; false also for
// text in another script, whose line may be taller.
bool onOneLine(const ArchiveText& measure, const QString& text, int room) {
    const std::optional<qreal> sum = measure.summedWidth(text);
    if (!sum || *sum - ArchiveText::measureSlack > room)
        return false;
    if (*sum + ArchiveText::measureSlack <= room)
        return true;
    // Near the edge: shaped as the layout shapes it, with a pixel to spare.
    return QFontMetricsF(measure.font()).horizontalAdvance(text) + 1 <= room;
}

// How many lines the text takes in this room, roughly.
int linesGuessed(const ArchiveText& measure, const QString& text, int room) {
    const qreal width = measure.summedWidth(text).value_or(0);
    return qMax(1, int(std::ceil(width / qMax(1, room))));
}

} // namespace

RowHeights::RowHeights(RowHost* host)
    : m_probe(std::make_unique<RowView>(host, TaskId())) {
    m_probe->setObjectName(u"rowProbe"_s);
}

RowHeights::~RowHeights() = default;

RowHeights::Repeat RowHeights::repeatOf(const TodoItem& item) {
    if (!item.repeats)
        return none;
    return item.schedule == Schedule::weekdays ? weekdays : everyDay;
}

void RowHeights::setLook(const Look& look) {
    if (look == m_look && m_noteStep > 0)
        return;
    m_look = look;
    m_taskText = ArchiveText(look.taskFont);
    m_noteText = ArchiveText(look.noteFont);
    m_noteSpace = RowView::noteSpace(look.width);
    // Laid out at the width it measures, the probe lays out once.
    m_probe->resize(look.width, m_probe->height());
    TodoItem letter;
    letter.text = u"x"_s;
    for (const Repeat kind : {none, everyDay, weekdays}) {
        letter.repeats = kind != none;
        letter.schedule = kind == weekdays ? Schedule::weekdays : Schedule::everyDay;
        m_oneLine[kind] = probe(letter);
        const RepeatMark* mark = m_probe->repeatMark();
        const int markWidth = kind != none && mark ? mark->sizeHint().width() : 0;
        m_titleSpace[kind] = RowView::titleSpace(look.width, true, markWidth);
    }
    letter.repeats = false;
    letter.notes = {u"x"_s};
    m_noteStep = probe(letter) - m_oneLine[none];
}

std::optional<int> RowHeights::quick(const TodoItem& item) const {
    const Repeat kind = repeatOf(item);
    if (item.text.isEmpty() || !onOneLine(m_taskText, item.text, m_titleSpace[kind]))
        return std::nullopt;
    if (mayHoldLink(item.text) && firstWebAddress(item.text))
        return std::nullopt;
    int height = m_oneLine[kind];
    for (const QString& note : item.notes) {
        if (note.isEmpty() || !onOneLine(m_noteText, note, m_noteSpace))
            return std::nullopt;
        height += m_noteStep;
    }
    return height;
}

int RowHeights::exact(const TodoItem& item) {
    if (const std::optional<int> height = quick(item))
        return *height;
    return probe(item);
}

int RowHeights::guess(const TodoItem& item) const {
    const Repeat kind = repeatOf(item);
    const int titleLines = linesGuessed(m_taskText, item.text, m_titleSpace[kind]);
    int height = m_oneLine[kind] + (titleLines - 1) * m_taskText.lineHeight();
    for (const QString& note : item.notes) {
        const int noteLines = linesGuessed(m_noteText, note, m_noteSpace);
        height += m_noteStep + (noteLines - 1) * m_noteText.lineHeight();
    }
    return height;
}

int RowHeights::probe(const TodoItem& item) {
    RowInputs inputs;
    inputs.item = item;
    // The height does not depend on these; keeping them still spares the probe its animations.
    inputs.item.done = false;
    inputs.item.highlighted = false;
    inputs.taskFont = m_look.taskFont;
    inputs.noteFont = m_look.noteFont;
    inputs.lang = m_look.lang;
    m_probe->setInputs(inputs);
    return m_probe->heightForWidth(m_look.width);
}

} // namespace wendle
