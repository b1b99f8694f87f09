#include "views/archive/scheduled_row.h"

#include "language/date_token.h"
#include "language/i18n.h"
#include "store/store.h"
#include "views/archive/scheduled_editing.h"
#include "views/archive/scheduled_field.h"
#include "views/common/date_preview_layout.h"
#include "views/common/menu_style.h"
#include "views/common/note_line.h"
#include "views/common/row_edit_rules.h"
#include "views/common/text_block.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr int padding = 5;        // above and below the row
constexpr int lineSpacing = 2;    // between the title and each note line
constexpr int previewSpacing = 6; // between the title field and the date preview
} // namespace

ScheduledRow::ScheduledRow(Store& store, ScheduledEditing& editing, const TaskId& entryID,
                           QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_editing(editing)
    , m_title(new TextBlock(this))
    , m_titleField(new ScheduledField(ScheduledField::Kind::title, this))
    , m_preview(new TextBlock(this))
    , m_noteField(new ScheduledField(ScheduledField::Kind::note, this)) {
    m_entry.id = entryID;
    setObjectName(u"scheduledRow:"_s + entryID.toString(QUuid::WithoutBraces));
    m_title->setObjectName(u"titleText"_s);
    m_title->setTone(Tone::label);
    m_titleField->setObjectName(u"titleField"_s);
    m_preview->setObjectName(u"datePreview"_s);
    m_preview->setWraps(false);
    m_preview->setTone(Tone::tertiary);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_preview->hide();
    m_noteField->setObjectName(u"noteField"_s);

    const TaskId id = entryID;
    connect(m_titleField, &ScheduledField::textEdited, this, [this](const QString& text) {
        m_editing.setScheduledDraft(text);
        updatePreview();
    });
    connect(m_titleField, &ScheduledField::returnPressed, this,
            [this, id] { m_editing.commitScheduledEdit(id); });
    connect(m_titleField, &ScheduledField::escapePressed, &m_editing,
            &ScheduledEditing::cancelScheduledEdit);
    connect(m_titleField, &ScheduledField::walkDown, this,
            [this, id] { m_editing.walkDownFromScheduledTask(id); });
    connect(m_titleField, &ScheduledField::focusLost, this,
            [this, id] { m_editing.titleFocusLost(id); });

    connect(m_noteField, &ScheduledField::textEdited, &m_editing,
            &ScheduledEditing::setScheduledNoteDraft);
    connect(m_noteField, &ScheduledField::returnPressed, this, [this, id] {
        if (m_noteOpen)
            m_editing.commitScheduledNoteEdit(id, *m_noteOpen);
    });
    connect(m_noteField, &ScheduledField::escapePressed, &m_editing,
            &ScheduledEditing::cancelScheduledNoteEdit);
    connect(m_noteField, &ScheduledField::walkDown, this, [this, id] {
        if (m_noteOpen)
            m_editing.walkDownFromScheduledNote(id, *m_noteOpen);
    });
    connect(m_noteField, &ScheduledField::walkUp, this, [this, id] {
        if (m_noteOpen)
            m_editing.walkUpFromScheduledNote(id, *m_noteOpen);
    });
    connect(m_noteField, &ScheduledField::focusLost, this, [this, id] {
        if (m_noteOpen)
            m_editing.noteFocusLost(id, *m_noteOpen);
    });
}

void ScheduledRow::setEntry(const ScheduledItem& entry, const Look& look) {
    if (entry == m_entry && look == m_look && m_cachedWidth >= 0)
        return;
    m_entry = entry;
    m_look = look;
    m_title->setText(entry.item.text);
    m_title->setTextFont(look.taskFont);
    m_titleField->setEditorFont(look.taskFont);
    m_preview->setTextFont(look.noteFont);
    m_noteField->setEditorFont(look.noteFont);
    QPalette secondary = m_noteField->palette();
    secondary.setColor(QPalette::Text, toneColour(this, Tone::secondary));
    m_noteField->setPalette(secondary);
    showNotes();
    showEditing();
    relayout();
}

void ScheduledRow::showNotes() {
    const QStringList& notes = m_entry.item.notes;
    while (m_notes.size() > notes.size())
        delete m_notes.takeLast();
    while (m_notes.size() < notes.size()) {
        auto* note = new NoteLine(int(m_notes.size()), this);
        note->setTone(Tone::tertiary);
        connect(note, &NoteLine::doubleClicked, this,
                [this](int position) { m_editing.beginScheduledNoteEdit(m_entry, position); });
        note->show();
        m_notes.append(note);
    }
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        m_notes[i]->setText(notes[i]);
        m_notes[i]->setTextFont(m_look.noteFont);
    }
}

void ScheduledRow::showEditing() {
    const bool titleOpen = m_editing.editingScheduledID() == m_entry.id;
    std::optional<int> noteOpen;
    if (m_editing.editingScheduledNoteID() == m_entry.id && m_editing.editingScheduledNoteIndex())
        noteOpen = m_editing.editingScheduledNoteIndex();
    if (noteOpen && (*noteOpen < 0 || *noteOpen >= m_notes.size()))
        noteOpen.reset();

    if (titleOpen) {
        if (!m_titleOpen || m_titleField->text() != m_editing.scheduledDraft())
            m_titleField->setText(m_editing.scheduledDraft());
        m_titleField->show();
    } else {
        m_titleField->close();
    }
    m_title->setVisible(!titleOpen);
    m_titleOpen = titleOpen;
    updatePreview();

    if (noteOpen) {
        if (m_noteOpen != noteOpen || m_noteField->text() != m_editing.scheduledNoteDraft())
            m_noteField->setText(m_editing.scheduledNoteDraft());
        m_noteField->show();
    } else {
        m_noteField->close();
    }
    m_noteOpen = noteOpen;
    for (NoteLine* note : std::as_const(m_notes))
        note->setVisible(!noteOpen || note->position() != *noteOpen);
    relayout();
}

void ScheduledRow::focusField() {
    ScheduledField* field = m_titleOpen ? m_titleField : m_noteOpen ? m_noteField : nullptr;
    if (!field || field->isHidden())
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (field == m_titleField) {
        field->deselect();
        field->end(false);
    }
}

QRect ScheduledRow::openFieldRect() const {
    if (m_titleOpen && !m_titleField->isHidden()) {
        QRect field = m_titleField->geometry();
        if (!m_preview->isHidden())
            field |= m_preview->geometry();
        return field;
    }
    if (m_noteOpen && !m_noteField->isHidden())
        return m_noteField->geometry();
    return {};
}

void ScheduledRow::updatePreview() {
    std::optional<std::pair<QString, QString>> token;
    if (m_titleOpen)
        token = extractDateToken(m_titleField->text(), m_store.now());
    if (token)
        m_preview->setText(u"→ "_s + prettyDay(token->second));
    if (bool(token) != m_preview->isVisible()) {
        m_preview->setVisible(bool(token));
        relayout();
    } else if (token) {
        relayout();
    }
}

QMenu* ScheduledRow::makeContextMenu() {
    const QString deleteText = I18n::t(u"Delete"_s);
    QMenu* menu = rowMenu(this, u"scheduledRowMenu"_s, deleteText);

    // The row may go while its menu is open; the actions then do nothing.
    QPointer<ScheduledRow> self(this);
    const TaskId id = m_entry.id;
    const auto add = [menu, self](const QString& name, const QString& text, auto&& action) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, menu, [self, action] {
            if (self)
                action(*self);
        });
    };
    if (rowEdit::canAddNote(m_entry.item))
        add(u"addNoteAction"_s, I18n::t(u"Add note"_s),
            [id](ScheduledRow& row) { row.m_editing.addNote(id); });
    add(u"moveToTodayAction"_s, I18n::t(u"Move to today"_s),
        [id](ScheduledRow& row) { row.m_store.bringForward(id); });
    menu->addSeparator();
    add(u"deleteAction"_s, deleteText,
        [id](ScheduledRow& row) { row.m_store.removeScheduled(id); });
    return menu;
}

void ScheduledRow::mousePressEvent(QMouseEvent* event) {
    // Not the window's background: a press here does not move the window.
    event->accept();
}

void ScheduledRow::mouseReleaseEvent(QMouseEvent* event) {
    // Nor the pane's empty space: a click here leaves an open field open.
    event->accept();
}

void ScheduledRow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    // Note lines take their own double clicks; the rest of the row is the title's.
    if (!m_titleOpen)
        m_editing.beginScheduledEdit(m_entry);
}

void ScheduledRow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    QMenu* menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScheduledRow::relayout() {
    m_cachedWidth = -1;
    updateGeometry();
    if (width() > 0)
        arrange(width(), true);
}

void ScheduledRow::resizeEvent(QResizeEvent*) {
    arrange(width(), true);
}

int ScheduledRow::heightForWidth(int width) const {
    if (width != m_cachedWidth) {
        m_cachedHeight = arrange(width, false);
        m_cachedWidth = width;
    }
    return m_cachedHeight;
}

QSize ScheduledRow::sizeHint() const {
    return {240, heightForWidth(240)};
}

int ScheduledRow::arrange(int width, bool apply) const {
    const int lineWidth = qMax(1, width);
    int y = titleLine(lineWidth, padding, apply);
    for (NoteLine* note : m_notes) {
        y += lineSpacing;
        // An open line keeps the room of its text, so that nothing moves as it opens; the
        // field stands on the text's first baseline and reaches its margins beyond.
        const int height = note->heightForWidth(lineWidth);
        if (apply && m_noteOpen && note->position() == *m_noteOpen)
            m_noteField->setGeometry(-InlineEditor::textIndent,
                                     y + note->firstBaseline() - m_noteField->baselineOffset(),
                                     lineWidth + InlineEditor::textIndent,
                                     m_noteField->lineHeight());
        else if (apply)
            note->setGeometry(0, y, lineWidth, height);
        y += height;
    }
    return y + padding;
}

int ScheduledRow::titleLine(int width, int top, bool apply) const {
    const int height = m_title->heightForWidth(width);
    if (!m_titleOpen) {
        if (apply)
            m_title->setGeometry(0, top, width, height);
        return top + height;
    }
    // The field takes the room the title takes at rest, so that opening it moves nothing.
    const bool preview = !m_preview->isHidden();
    DatePreviewPlace place{false, width, 0};
    if (preview)
        place = placeDatePreview(width, TextBlock::textWidth(m_titleField->text(), m_look.taskFont),
                                 m_preview->naturalWidth(), previewSpacing);
    const int baseline = top + m_title->firstBaseline();
    const int previewHeight = m_preview->sizeHint().height();
    if (apply) {
        m_titleField->setGeometry(
            -InlineEditor::textIndent, baseline - m_titleField->baselineOffset(),
            place.fieldWidth + InlineEditor::textIndent, m_titleField->lineHeight());
        if (preview)
            m_preview->setGeometry(place.below ? 0 : place.fieldWidth + previewSpacing,
                                   place.below ? top + height + lineSpacing
                                               : baseline - m_preview->firstBaseline(),
                                   place.previewWidth, previewHeight);
    }
    return top + height + (preview && place.below ? lineSpacing + previewHeight : 0);
}

} // namespace wendle
