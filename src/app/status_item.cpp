#include "app/status_item.h"

#include "app/tray_icon_image.h"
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
    connect(m_menu, &QMenu::aboutToShow, this, &StatusItem::refreshMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT quickAddRequested();
            });
    m_tray->setContextMenu(m_menu);
    refreshMenu();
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

QString StatusItem::toolTip() const {
    return withWarning(u"Wendle"_s + title(m_count), m_warning);
}

QString StatusItem::withWarning(const QString& toolTip, const QString& warning) {
    return warning.isEmpty() ? toolTip : toolTip + u'\n' + warning;
}

void StatusItem::setWarning(const QString& warning) {
    if (warning == m_warning)
        return;
    m_warning = warning;
    m_tray->setToolTip(toolTip());
}

void StatusItem::setCount(int count) {
    if (count == m_count)
        return;
    m_count = count;
    refreshIcon();
    refreshMenu();
}

void StatusItem::setDarkPanel(bool dark) {
    if (dark == m_darkPanel)
        return;
    m_darkPanel = dark;
    refreshIcon();
}

void StatusItem::refreshMenu() {
    m_countLine->setText(m_count > 0 ? I18n::tasksCount(m_count) : I18n::t(u"all done"_s));
    m_newTask->setText(I18n::t(u"New Task"_s));
    m_quit->setText(I18n::t(u"Quit Wendle"_s));
}

void StatusItem::refreshIcon() {
    m_tray->setIcon(trayIconImage(m_count, m_darkPanel));
    m_tray->setToolTip(toolTip());
}

} // namespace wendle
