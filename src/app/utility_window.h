#pragma once

#include <QObject>
#include <QPointer>

class QKeySequence;
class QWidget;

namespace wendle {

class WindowControlButton;

// How the application's small windows behave on a Linux desktop (the Shortcuts panel, About
// Wendle, the update answer): kept above the main window and placed beside it where the screen
// has room, closed by Escape and Ctrl+W, and given a close control of their own where no window
// manager frames them with one. Lives as a child of the window it serves.
class UtilityWindow : public QObject {
    Q_OBJECT

public:
    enum class CloseControl { whenUnframed, never }; // never: the window has a close button

    // The behaviour of window, given to it on the first call; mainWindow is what it stays
    // above and goes beside.
    static UtilityWindow* of(QWidget* window, QWidget* mainWindow,
                             CloseControl control = CloseControl::whenUnframed);

    // Shows it beside the main window, in front, with the keyboard focus.
    void present();

    WindowControlButton* closeControl() const { return m_closeControl; }

    static constexpr int gap = 12;   // from the main window
    static constexpr int margin = 8; // of the close control from the corner

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UtilityWindow(QWidget* window, QWidget* mainWindow, CloseControl control);
    void addCloseKey(const QKeySequence& key);
    void place();
    void placeCloseControl();

    QWidget* m_window;
    QPointer<QWidget> m_mainWindow;
    CloseControl m_control;
    WindowControlButton* m_closeControl = nullptr;
};

} // namespace wendle
