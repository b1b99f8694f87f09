#include "app/status_item.h"

#include "app/tray_icon_image.h"
#include "app/tray_tool_tip.h"
#include "language/i18n.h"

#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace wendle {

StatusItem::StatusItem(QObject* parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(this))
    , m_menu(new QMenu) {
    m_tray->setObjectName(u"statusItem"_s);
    m_menu->setObjectName(u"statusMenu"_s);
    m_countLine = m_menu->addAction(QString());
    m_countLine->setEnabled(false);
    m_menu->addSeparator();
    m_newTask = m_menu->addAction(QString());
    m_newTask->setObjectName(u"statusNewTask"_s);
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString());
    m_quit->setObjectName(u"statusQuit"_s);
    connect(m_newTask, &QAction::triggered, this, &StatusItem::quickAddRequested);
    connect(m_quit, &QAction::triggered, this, &StatusItem::quitRequested);
    connect(m_menu, &QMenu::aboutToShow, this, &StatusItem::refreshTexts);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT quickAddRequested();
            });
    m_tray->setContextMenu(m_menu);
    refreshTexts();
    refreshIcon();
    m_tray->show();
}

StatusItem::~StatusItem() {
    m_tray->setContextMenu(nullptr);
    delete m_menu;
}

QString StatusItem::title(int count) {
    return count > 0 ? u" "_s + QString::number(count) : QString();
}

void StatusItem::setCount(int count) {
    if (count == m_count)
        return;
    m_count = count;
    refreshIcon();
    refreshTexts();
}

void StatusItem::setProblem(const QString& problem) {
    if (problem == m_problem)
        return;
    m_problem = problem;
    refreshTexts();
}

void StatusItem::refreshTexts() {
    m_countLine->setText(m_count > 0 ? I18n::tasksCount(m_count) : I18n::t(u"all done"_s));
    m_newTask->setText(I18n::t(u"New Task"_s));
    m_quit->setText(I18n::t(u"Quit Wendle"_s));
    const QString tip = trayToolTip(m_count, m_problem);
    // Each change goes over the bus to the tray host.
    if (m_tray->toolTip() != tip)
        m_tray->setToolTip(tip);
}

void StatusItem::refreshIcon() {
    m_tray->setIcon(trayIconImage(m_count));
}

} // namespace wendle
