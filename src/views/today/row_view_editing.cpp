#include "language/date_token.h"
#include "state/selection_model.h"
#include "views/common/inline_editor.h"
#include "views/common/note_line.h"
#include "views/common/row_edit_rules.h"
#include "views/common/text_block.h"
#include "views/today/row_host.h"
#include "views/today/row_view.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

// Focus moves on the next turn, once the field is in place.
void focusSoon(InlineEditor* editor, bool atEnd) {
    QTimer::singleShot(0, editor, [editor, atEnd] {
        if (editor->isHidden())
            return;
        editor->setFocus(Qt::OtherFocusReason);
        if (atEnd) {
            editor->deselect();
            editor->end(false);
        }
    });
}

} // namespace

void RowView::showEditing(const RowInputs& previous, bool first) {
    const bool titleOpened = m_inputs.editing && (first || !previous.editing);
    if (m_inputs.editing)
        showTitleEditor();
    else if (m_titleEditor) {
        m_titleEditor->hide();
        if (m_preview)
            m_preview->hide();
    }
    m_title->setVisible(!m_inputs.editing);
    if (titleOpened)
        focusSoon(m_titleEditor, true);

    const int index = m_inputs.noteEditingIndex;
    const bool noteOpen = m_inputs.noteEditing && index >= 0 && index < m_notes.size();
    if (noteOpen)
        showNoteEditor();
    else if (m_noteEditor)
        m_noteEditor->hide();
    for (NoteLine* note : std::as_const(m_notes))
        note->setVisible(!noteOpen || note->position() != index);
    const bool noteMoved = first || !previous.noteEditing || previous.noteEditingIndex != index;
    if (noteOpen && noteMoved)
        focusSoon(m_noteEditor, false);
}

void RowView::showTitleEditor() {
    if (!m_titleEditor) {
        m_titleEditor = new InlineEditor(this);
        m_titleEditor->setObjectName(u"titleEditor"_s);
        connect(m_titleEditor, &InlineEditor::textEdited, this, &RowView::titleEdited);
        connect(m_titleEditor, &InlineEditor::returnPressed, this, &RowView::endEdit);
        connect(m_titleEditor, &InlineEditor::escapePressed, this, &RowView::endEdit);
        connect(m_titleEditor, &InlineEditor::focusLost, this, [this] {
            if (m_inputs.editing)
                endEdit();
        });
        m_preview = new TextBlock(this);
        m_preview->setObjectName(u"datePreview"_s);
        m_preview->setWraps(false);
        m_preview->setTone(Tone::tertiary);
        m_preview->hide();
    }
    m_titleEditor->setEditorFont(m_inputs.taskFont);
    if (m_titleEditor->text() != m_inputs.item.text)
        m_titleEditor->setText(m_inputs.item.text);
    m_preview->setTextFont(m_inputs.noteFont);
    m_titleEditor->show();
    updatePreview();
}

void RowView::showNoteEditor() {
    if (!m_noteEditor) {
        m_noteEditor = new InlineEditor(this);
        m_noteEditor->setObjectName(u"noteEditor"_s);
        connect(m_noteEditor, &InlineEditor::textEdited, this, &RowView::noteEdited);
        const auto end = [this] { endNoteEdit(m_inputs.noteEditingIndex); };
        connect(m_noteEditor, &InlineEditor::returnPressed, this, end);
        connect(m_noteEditor, &InlineEditor::escapePressed, this, end);
        connect(m_noteEditor, &InlineEditor::focusLost, this, &RowView::noteFocusLost);
    }
    m_noteEditor->setEditorFont(m_inputs.noteFont);
    QPalette secondary = m_noteEditor->palette();
    secondary.setColor(QPalette::Text, toneColour(this, Tone::secondary));
    m_noteEditor->setPalette(secondary);
    const QString text = rowEdit::noteAt(m_inputs.item, m_inputs.noteEditingIndex);
    if (m_noteEditor->text() != text)
        m_noteEditor->setText(text);
    m_noteEditor->show();
}

QRect RowView::openFieldRect() const {
    if (m_inputs.editing && m_titleEditor && !m_titleEditor->isHidden()) {
        QRect field = m_titleEditor->geometry();
        if (m_preview && !m_preview->isHidden())
            field |= m_preview->geometry();
        return field;
    }
    if (m_inputs.noteEditing && m_noteEditor && !m_noteEditor->isHidden())
        return m_noteEditor->geometry();
    return {};
}

void RowView::titleEdited(const QString& text) {
    TodoItem next = m_inputs.item;
    next.text = text;
    write(next);
    updatePreview();
}

void RowView::noteEdited(const QString& text) {
    if (const auto next = rowEdit::withNote(m_inputs.item, m_inputs.noteEditingIndex, text))
        write(*next);
}

void RowView::updatePreview() {
    if (!m_preview)
        return;
    const auto token = extractDateToken(m_titleEditor->text(), m_host->now());
    const bool shown = token.has_value() && m_inputs.editing;
    if (shown)
        m_preview->setText(u"→ "_s + prettyDay(token->second));
    if (shown != m_preview->isVisible() || shown) {
        m_preview->setVisible(shown);
        relayout();
    }
}

void RowView::noteFocusLost() {
    if (!m_inputs.noteEditing || m_host->selection().hopping())
        return;
    QTimer::singleShot(0, this, [this] {
        const bool focused =
            m_noteEditor && window()->focusWidget() == m_noteEditor && m_noteEditor->isVisible();
        if (!focused && m_inputs.noteEditing && !m_host->selection().hopping())
            endNoteEdit(m_inputs.noteEditingIndex);
    });
}

void RowView::endEdit() {
    const QString typed = m_titleEditor ? m_titleEditor->text() : m_inputs.item.text;
    SelectionModel& sel = m_host->selection();
    if (sel.editingID() == m_id)
        sel.setEditingID(std::nullopt);

    const rowEdit::TitleEnd end = rowEdit::endTitle(typed, m_host->now());
    if (m_inputs.item.text != end.text) {
        TodoItem next = m_inputs.item;
        next.text = end.text;
        write(next);
    }
    if (end.kind == rowEdit::TitleEnd::Kind::remove)
        m_host->deleteTargets(m_id);
    else if (end.kind == rowEdit::TitleEnd::Kind::send)
        m_host->sendToDay(m_id, end.day);
}

void RowView::endNoteEdit(int position) {
    SelectionModel& sel = m_host->selection();
    if (sel.noteEditingID() == m_id)
        sel.setNoteEditingID(std::nullopt);
    const auto notes = rowEdit::endNote(m_inputs.item.notes, position);
    if (notes && *notes != m_inputs.item.notes) {
        TodoItem next = m_inputs.item;
        next.notes = *notes;
        write(next);
    }
}

void RowView::beginNoteEdit(int position) {
    QTimer::singleShot(0, this, [this, position] {
        SelectionModel& sel = m_host->selection();
        sel.setEditingID(std::nullopt);
        sel.setNoteEditingIndex(position);
        sel.setNoteEditingID(m_id);
    });
}

void RowView::addNote() {
    TodoItem next = m_inputs.item;
    next.notes.append(QString());
    const int position = int(next.notes.size()) - 1;
    write(next);
    SelectionModel& sel = m_host->selection();
    sel.setNoteEditingIndex(position);
    sel.setNoteEditingID(m_id);
}

} // namespace wendle
