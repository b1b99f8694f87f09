#include "views/common/date_preview_layout.h"
#include "views/common/inline_editor.h"
#include "views/common/note_line.h"
#include "views/common/symbol_button.h"
#include "views/common/symbols.h"
#include "views/common/text_block.h"
#include "views/today/check_dot.h"
#include "views/today/repeat_mark.h"
#include "views/today/row_view.h"

#include <cmath>

namespace wendle {

namespace {

constexpr int padding = 5;     // above and below the row
constexpr int lineSpacing = 2; // between the main line and each note
constexpr int partSpacing = 9; // between the parts of the main line
constexpr int spacerMinimum = 4;
constexpr int textIndent = CheckDot::square + partSpacing; // 25: the title and the notes
constexpr int dotAboveBaseline = 13; // the dot's centre sits 4.5 above the first baseline
constexpr int linkSize = 11;
constexpr int pinSize = 10;

QRect symbolRect(int x, int baseline, int size) {
    const QRectF box = symbols::boxOnBaseline(x, baseline, size);
    return QRect(int(std::lround(box.x())), int(std::lround(box.y())), size, size);
}

} // namespace

int RowView::heightForWidth(int width) const {
    if (width != m_cachedWidth) {
        m_cachedHeight = arrange(width, false);
        m_cachedWidth = width;
    }
    return m_cachedHeight;
}

QSize RowView::sizeHint() const {
    return {280, heightForWidth(280)};
}

int RowView::titleSpace(int width, bool pinRoom, int repeatWidth) {
    const int textX = reach + textIndent;
    // The trailing side: the spacer, then room for the pin (kept while the pointer is away, so
    // that the text does not re-wrap on hover; while editing only a pinned task shows it), then
    // the repeat mark.
    int trailing = partSpacing + spacerMinimum;
    if (pinRoom)
        trailing += partSpacing + pinSize;
    if (repeatWidth > 0)
        trailing += partSpacing + repeatWidth;
    return width - reach - textX - trailing;
}

int RowView::noteSpace(int width) {
    return qMax(1, width - 2 * reach - textIndent);
}

int RowView::arrange(int width, bool apply) const {
    const int left = reach + textIndent;
    const int noteWidth = noteSpace(width);
    int y = mainLine(width, padding, apply);
    const bool noteOpen = m_inputs.noteEditing && m_noteEditor && !m_noteEditor->isHidden();
    for (NoteLine* note : m_notes) {
        y += lineSpacing;
        // An open note keeps the room of its text, so that nothing moves as it opens; the
        // field stands on the text's first baseline and reaches its margins beyond.
        const int height = note->heightForWidth(noteWidth);
        if (apply && noteOpen && note->position() == m_inputs.noteEditingIndex)
            m_noteEditor->setGeometry(left - InlineEditor::textIndent,
                                      y + note->firstBaseline() - m_noteEditor->baselineOffset(),
                                      noteWidth + InlineEditor::textIndent,
                                      m_noteEditor->lineHeight());
        else if (apply)
            note->setGeometry(left, y, noteWidth, height);
        y += height;
    }
    return y + padding;
}

int RowView::mainLine(int width, int top, bool apply) const {
    const int left = reach;
    const int right = width - reach;
    const int textX = left + textIndent;
    const bool editing = m_inputs.editing && m_titleEditor;
    const bool repeats = m_inputs.item.repeats && m_repeatMark;
    const bool preview = editing && m_preview && !m_preview->isHidden();
    const bool link = !editing && m_linkButton && !m_linkButton->isHidden();

    const int repeatWidth = repeats ? m_repeatMark->sizeHint().width() : 0;
    int space = titleSpace(width, !editing || m_inputs.item.pinnedTop, repeatWidth);

    int ascent = dotAboveBaseline;
    int descent = CheckDot::square - dotAboveBaseline;
    int textWidth = 0;
    DatePreviewPlace place;
    if (editing) {
        // The field takes the room the title takes at rest, so that opening it moves nothing.
        int restSpace = titleSpace(width, true, repeatWidth);
        if (m_link)
            restSpace -= partSpacing + linkSize;
        const int restWidth = qMax(1, m_title->fittedWidth(qMax(1, restSpace)));
        ascent = qMax(ascent, m_title->firstBaseline());
        descent = qMax(descent, m_title->heightForWidth(restWidth) - m_title->firstBaseline());
        place = {false, qMax(1, space), 0};
        if (preview)
            place = placeDatePreview(space,
                                     TextBlock::textWidth(m_titleEditor->text(), m_inputs.taskFont),
                                     m_preview->naturalWidth(), partSpacing);
        textWidth = place.fieldWidth;
        if (preview && !place.below) {
            ascent = qMax(ascent, m_preview->firstBaseline());
            descent = qMax(descent, m_preview->sizeHint().height() - m_preview->firstBaseline());
        }
    } else {
        if (link)
            space -= partSpacing + linkSize;
        textWidth = qMax(1, m_title->fittedWidth(qMax(1, space)));
        ascent = qMax(ascent, m_title->firstBaseline());
        descent = qMax(descent, m_title->heightForWidth(textWidth) - m_title->firstBaseline());
        if (link) {
            ascent = qMax(ascent, int(std::ceil(symbols::ascent(linkSize))));
            descent = qMax(descent, int(std::ceil(symbols::descent(linkSize))));
        }
    }
    if (repeats) {
        ascent = qMax(ascent, m_repeatMark->baseline());
        descent = qMax(descent, m_repeatMark->descent());
    }
    const int baseline = top + ascent;

    if (apply) {
        m_dot->move(left - CheckDot::reach, baseline - dotAboveBaseline - CheckDot::reach);
        if (editing) {
            m_titleEditor->setGeometry(
                textX - InlineEditor::textIndent, baseline - m_titleEditor->baselineOffset(),
                textWidth + InlineEditor::textIndent, m_titleEditor->lineHeight());
            if (preview && !place.below)
                m_preview->setGeometry(textX + textWidth + partSpacing,
                                       baseline - m_preview->firstBaseline(), place.previewWidth,
                                       m_preview->sizeHint().height());
        } else {
            m_title->setGeometry(textX, baseline - m_title->firstBaseline(), textWidth,
                                 m_title->heightForWidth(textWidth));
            if (link)
                m_linkButton->setGeometry(
                    symbolRect(textX + textWidth + partSpacing, baseline, linkSize));
        }
        int x = right;
        if (repeats) {
            x -= repeatWidth;
            m_repeatMark->setGeometry(x, baseline - m_repeatMark->baseline(), repeatWidth,
                                      m_repeatMark->sizeHint().height());
            x -= partSpacing;
        }
        if (m_pinButton)
            m_pinButton->setGeometry(symbolRect(x - pinSize, baseline, pinSize));
    }
    int bottom = baseline + descent;
    // Too long a title for the preview beside it: the preview takes a line of its own.
    if (editing && preview && place.below) {
        bottom += lineSpacing;
        if (apply)
            m_preview->setGeometry(textX, bottom, place.previewWidth,
                                   m_preview->sizeHint().height());
        bottom += m_preview->sizeHint().height();
    }
    return bottom;
}

} // namespace wendle
