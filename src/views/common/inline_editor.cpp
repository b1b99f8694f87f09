#include "views/common/inline_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace wendle {

namespace {
constexpr int verticalMargin = 1; // what QLineEdit keeps above and below its text
} // namespace

InlineEditor::InlineEditor(QWidget* parent)
    : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setAutoFillBackground(false);
}

void InlineEditor::setEditorFont(const QFont& font) {
    if (font != this->font())
        setFont(font);
}

int InlineEditor::lineHeight() const {
    return fontMetrics().height() + 2 * verticalMargin;
}

int InlineEditor::baselineOffset() const {
    const QFontMetrics metrics = fontMetrics();
    const int inner = lineHeight() - 2 * verticalMargin;
    return verticalMargin + (inner - metrics.height() + 1) / 2 + metrics.ascent();
}

void InlineEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Q_EMIT escapePressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InlineEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT focusLost();
}

} // namespace wendle
