#include "app/utility_window.h"

#include "app/beside_placement.h"
#include "app/window_controls.h"
#include "language/i18n.h"
#include "platform/x11_window.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace wendle {

UtilityWindow* UtilityWindow::of(QWidget* window, QWidget* mainWindow, CloseControl control) {
    if (auto* found = window->findChild<UtilityWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new UtilityWindow(window, mainWindow, control);
}

UtilityWindow::UtilityWindow(QWidget* window, QWidget* mainWindow, CloseControl control)
    : QObject(window)
    , m_window(window)
    , m_mainWindow(mainWindow)
    , m_control(control) {
    // A dialog closes on Escape by itself, through its default and escape buttons.
    if (!qobject_cast<QDialog*>(window))
        addCloseKey(QKeySequence(Qt::Key_Escape));
    addCloseKey(QKeySequence(Qt::CTRL | Qt::Key_W));
    window->installEventFilter(this);
}

void UtilityWindow::addCloseKey(const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, m_window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, m_window, &QWidget::close);
}

void UtilityWindow::present() {
    // Asked each time: a window manager may have started or gone since.
    const bool unframed = !x11::windowManagerRunning();
    if (m_control == CloseControl::whenUnframed && unframed && !m_closeControl) {
        m_closeControl = new WindowControlButton(WindowControlButton::Kind::close, m_window);
        m_closeControl->setObjectName(u"closeControl"_s);
        m_closeControl->setGlyphShown(true);
        connect(m_closeControl, &QAbstractButton::clicked, m_window, &QWidget::close);
    }
    if (m_closeControl) {
        m_closeControl->setVisible(unframed);
        m_closeControl->setAccessibleName(I18n::t(u"Close"_s));
        m_closeControl->setToolTip(I18n::t(u"Close"_s));
        placeCloseControl();
    }
    m_window->adjustSize();
    place();
    // A window manager may let the user minimise a utility window.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    // The frame's size is known once the window is on screen.
    place();
    m_window->raise();
    m_window->activateWindow();
}

void UtilityWindow::place() {
    const QScreen* screen =
        m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect anchor = m_mainWindow ? m_mainWindow->frameGeometry() : QRect();
    const QPoint at =
        besidePosition(anchor, m_window->frameGeometry().size(), screen->availableGeometry(), gap,
                       QGuiApplication::layoutDirection());
    if (at != m_window->frameGeometry().topLeft())
        m_window->move(at);
}

void UtilityWindow::placeCloseControl() {
    if (!m_closeControl)
        return;
    const int size = WindowControlButton::diameter;
    const int x =
        m_window->layoutDirection() == Qt::RightToLeft ? margin : m_window->width() - margin - size;
    m_closeControl->move(x, margin);
    m_closeControl->raise();
}

bool UtilityWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        placeCloseControl();
    return QObject::eventFilter(watched, event);
}

} // namespace wendle
