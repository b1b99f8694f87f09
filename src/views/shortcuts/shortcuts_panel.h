#pragma once

#include "views/shortcuts/shortcuts_view.h"

#include <QWidget>

#include <functional>

namespace wendle {

class UIState;

// The help panel of the Shortcuts command: a small utility window on the paper colour holding
// the shortcuts view, titled anew in the interface language each time it comes on screen. It is
// kept when closed and shown again by the next command.
class ShortcutsPanel : public QWidget {
    Q_OBJECT

public:
    // parent: the main window, which the panel stays above.
    ShortcutsPanel(UIState& ui, std::function<ShortcutsView::QuickAddKeyShown()> quickAddKey,
                   QWidget* parent = nullptr);

    ShortcutsView* view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ShortcutsView* m_view;
};

} // namespace wendle
