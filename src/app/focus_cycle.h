#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace wendle {

// The keyboard's way around the main window. The entry field keeps Tab for its notes, so F6 and
// Shift+F6 (and Ctrl+Tab, Ctrl+Shift+Tab) move between the window's parts: the entry field,
// today's list and the window's controls; in the archive its search field, its entries and
// the controls. Tab and Shift+Tab move on within the controls and from part to part where no
// field keeps them. Return presses a focused button as Space does.
class FocusCycle : public QObject {
    Q_OBJECT

public:
    // Watches the keys of window.
    explicit FocusCycle(QWidget* window);

    // The parts in F6 order, as the window holds them now: each a list of the widgets that take
    // the focus there, in Tab order.
    QList<QList<QWidget*>> parts() const;
    // The part that has the focus, or -1. With the focus nowhere, the list that the keys act
    // on is the part.
    int currentPart() const;
    // F6 (forward) or Shift+F6: the first widget of the next part that can take the focus.
    void move(bool forward);
    // Puts the controls and parts in Tab order, as they are now.
    void orderTabs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> controls() const;

    QPointer<QWidget> m_window;
};

} // namespace wendle
