#include "app/single_key_edit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace wendle {

namespace {

constexpr int releaseCheckMs = 250;

bool keepsDialogMeaning(const QKeyEvent* key) {
    if (key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier)
        return false;
    return key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab ||
           key->key() == Qt::Key_Backtab;
}

bool isModifier(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

} // namespace

SingleKeyEdit::SingleKeyEdit(QWidget* parent)
    : QKeySequenceEdit(parent)
    , m_releaseCheck(new QTimer(this)) {
    // The client that took the key also takes the release of the modifiers held with it.
    m_releaseCheck->setInterval(releaseCheckMs);
    connect(m_releaseCheck, &QTimer::timeout, this, [this] {
        if (!(QGuiApplication::queryKeyboardModifiers() &
              (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            modifiersReleased();
    });
}

bool SingleKeyEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (keepsDialogMeaning(static_cast<QKeyEvent*>(event)))
            return QWidget::event(event);
    }
    return QKeySequenceEdit::event(event);
}

void SingleKeyEdit::keyPressEvent(QKeyEvent* event) {
    if (keepsDialogMeaning(event)) {
        event->ignore();
        return;
    }
    if (m_modifiers.isEmpty() && !keySequence().isEmpty())
        m_shown = keySequence();
    if (isModifier(event->key())) {
        m_modifiers.insert(event->key());
        m_awaitingKey = m_awaitingKey || event->key() != Qt::Key_Shift;
        m_releaseCheck->start();
    }
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence after = keySequence();
    // A modifier alone adds nothing yet.
    if (isModifier(event->key()) || after.isEmpty())
        return;
    const QKeySequence chosen(after[after.count() - 1]);
    m_shown = chosen;
    m_awaitingKey = false;
    setKeySequence(chosen);
    Q_EMIT keyChosen(chosen);
}

void SingleKeyEdit::keyReleaseEvent(QKeyEvent* event) {
    QKeySequenceEdit::keyReleaseEvent(event);
    m_modifiers.remove(event->key());
    if (m_modifiers.isEmpty())
        modifiersReleased();
}

void SingleKeyEdit::focusOutEvent(QFocusEvent* event) {
    // The key may have opened the other application's window.
    modifiersReleased();
    QKeySequenceEdit::focusOutEvent(event);
}

void SingleKeyEdit::modifiersReleased() {
    m_releaseCheck->stop();
    m_modifiers.clear();
    const bool awaited = std::exchange(m_awaitingKey, false);
    if (!keySequence().isEmpty() || m_shown.isEmpty())
        return;
    setKeySequence(m_shown);
    if (awaited)
        Q_EMIT nothingReached();
}

} // namespace wendle
