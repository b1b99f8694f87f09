#pragma once

#include <QKeySequenceEdit>
#include <QSet>

class QTimer;

namespace wendle {

// A key editor that takes one key combination and is done with it at once, instead of waiting
// a second for more. Escape and a plain Tab keep their dialog meaning. A key that another X11
// client holds never arrives here, only the modifiers pressed before it, and often not even
// their release: the editor then shows what it showed before and says that nothing reached it.
class SingleKeyEdit : public QKeySequenceEdit {
    Q_OBJECT

public:
    explicit SingleKeyEdit(QWidget* parent = nullptr);

Q_SIGNALS:
    void keyChosen(const QKeySequence& key);
    // Ctrl, Alt or Super were held and let go, and no key came between.
    void nothingReached();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void modifiersReleased();

    QKeySequence m_shown;  // what the editor showed before the keys now held
    QSet<int> m_modifiers; // modifier keys held down, as far as their events tell
    bool m_awaitingKey = false;
    QTimer* m_releaseCheck; // asks the keyboard while modifiers seem held
};

} // namespace wendle
