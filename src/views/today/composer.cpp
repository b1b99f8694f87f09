#include "views/today/composer.h"

#include "views/today/entry_highlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace wendle {

Composer::Composer(std::function<QDateTime()> now, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_highlighter(new EntryHighlighter(document(), this, std::move(now))) {
    setObjectName(u"composer"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setBackgroundVisible(false);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &Composer::updateHeight);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_replacing)
            Q_EMIT edited(toPlainText());
    });
    // A popup does not take the entry away; focus moving to another widget does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_focused && now && now != this && !qobject_cast<QMenu*>(now))
            reportFocus(false);
    });
    updateHeight();
}

void Composer::setText(const QString& text) {
    if (text == toPlainText())
        return;
    m_replacing = true;
    setPlainText(text);
    m_replacing = false;
    moveCursor(QTextCursor::End);
    updateHeight();
}

void Composer::setEntryFont(const QFont& font) {
    if (font == this->font())
        return;
    setFont(font);
    document()->setDefaultFont(font);
    updateHeight();
}

void Composer::setPlaceholder(const QString& text) {
    if (text == placeholderText())
        return;
    setPlaceholderText(text);
    // The placeholder is all a sighted user is told the field is for.
    setAccessibleName(text);
    viewport()->update();
}

int Composer::lineHeight() const {
    const QFontMetricsF metrics(font());
    return int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()));
}

int Composer::contentHeight() const {
    int lines = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        blockBoundingRect(block); // lays the block out at the current width
        lines += qMax(1, block.layout()->lineCount());
    }
    return qMax(1, lines) * lineHeight();
}

void Composer::requestFocus() {
    QTimer::singleShot(0, this, [this] {
        if (window() && window()->isVisible() && isVisible())
            setFocus(Qt::OtherFocusReason);
    });
}

QSize Composer::sizeHint() const {
    return {200, contentHeight()};
}
QSize Composer::minimumSizeHint() const {
    return {0, lineHeight()};
}

void Composer::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    event->accept();
    if (mods & Qt::ShiftModifier) {
        // A new block, not the line separator the base class would put in.
        textCursor().insertText(u"\n"_s);
        ensureCursorVisible();
        return;
    }
    Q_EMIT commitRequested(mods.testFlag(Qt::AltModifier));
}

void Composer::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    // Coming on screen with the list (not the window returning from the background).
    if (!event->spontaneous())
        requestFocus();
}

void Composer::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    reportFocus(true);
}

void Composer::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A menu opening or the window going to the background leaves the entry where it is.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        reportFocus(false);
}

void Composer::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_highlighter->rehighlight();
}

void Composer::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    updateHeight();
}

void Composer::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText())
        textCursor().insertText(source->text());
    ensureCursorVisible();
}

bool Composer::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void Composer::reportFocus(bool focused) {
    if (m_focused == focused)
        return;
    m_focused = focused;
    Q_EMIT focusChanged(focused);
}

void Composer::updateHeight() {
    const int height = contentHeight();
    if (height != this->height()) {
        setFixedHeight(height);
        updateGeometry();
    }
    // The field is as tall as its text, so nothing is ever scrolled out of sight.
    verticalScrollBar()->setValue(0);
}

} // namespace wendle
