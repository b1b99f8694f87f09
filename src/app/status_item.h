#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace wendle {

// The tray icon with the open-task count: left click asks for quick add, the context menu
// shows the count, "New Task" and "Quit Wendle".
class StatusItem : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(QObject* parent = nullptr);
    ~StatusItem() override;

    void setCount(int count);
    void setDarkPanel(bool dark);
    int count() const { return m_count; }
    // A line on what is wrong, such as changes that cannot be saved; empty when all is well.
    void setWarning(const QString& warning);

    // " N" for N open tasks, empty for none.
    static QString title(int count);
    QString toolTip() const;
    // The tooltip with the warning, if any, on a line of its own under it.
    static QString withWarning(const QString& toolTip, const QString& warning);

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu; }

    // Retitles the menu for the current count and language; done each time it opens.
    void refreshMenu();

Q_SIGNALS:
    void quickAddRequested();
    void quitRequested();

private:
    void refreshIcon();

    QSystemTrayIcon* m_tray;
    QMenu* m_menu;
    QAction* m_countLine;
    QAction* m_newTask;
    QAction* m_quit;
    int m_count = 0;
    bool m_darkPanel = true;
    QString m_warning;
};

} // namespace wendle
